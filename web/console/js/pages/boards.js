// Leaderboards and the daily challenge: the boards as players see them, and
// the challenges of today and the coming days; a day's challenge added here,
// and a coming day's changed (today's may have been played, so it stays).
import { get, put } from '../api.js';
import { h, table, facts, shown } from '../dom.js';
import { changeForm } from '../forms.js';
import { rules } from '../checks.js';

function overall(rows) {
  return h('div', { class: 'card', id: 'board-overall' }, h('h2', {}, 'Overall'), table([
    { label: 'Rank', value: (r) => r.rank, num: true },
    { label: 'Player', value: (r) => r.user?.name },
    { label: 'Location', value: (r) => r.user?.location },
    { label: 'Score', value: (r) => r.score, num: true },
  ], rows.map((r, i) => ({ rank: i + 1, ...r })), 'Nobody on this board yet.'));
}

function todaysChallenge(c) {
  const box = h('div', { class: 'card', id: 'board-challenge' }, h('h2', {}, 'Today\'s challenge'));
  if (!c) return box.appendChild(h('p', {}, 'No challenge today.')) && box;
  const ch = c.challenge;
  box.append(facts([['Goal', `${ch.type} ${ch.goal}`], ['Gifts left', `${ch.gifts_left} of ${ch.gifts}`],
    ['Gift', `${ch.amount_mb} MB`], ['Completed by', c.completions]]));
  box.append(table([
    { label: 'Player', value: (r) => r.name },
    { label: 'Location', value: (r) => r.location },
    { label: 'Completed', value: (r) => shown('at', r.completed) },
  ], c.first || [], 'Nobody has completed it yet.'));
  return box;
}

const challengeFields = (c = {}) => [
  { name: 'type', label: 'Type', options: ['run', 'coins'], check: rules.challengeType, value: c.type },
  { name: 'goal', label: 'Goal (metres or coins)', check: rules.goal, inputmode: 'numeric', value: c.goal },
  { name: 'gifts', label: 'Gifts on offer', check: rules.gifts, inputmode: 'numeric', value: c.gifts },
  { name: 'amount_mb', label: 'MB per gift', check: rules.amountMb, inputmode: 'numeric', value: c.amount_mb },
];

function sendChallenge(day, { type, goal, gifts, amount_mb: mb }, replace) {
  return put('/challenges/' + encodeURIComponent(day.trim()),
    { type, goal: Number(goal), gifts: Number(gifts), amount_mb: Number(mb), ...(replace ? { replace: true } : {}) });
}

function challengeForm(reload) {
  const form = changeForm({
    fields: [{ name: 'day', label: 'Day (YYYY-MM-DD)', check: rules.day }, ...challengeFields()],
    submit: 'Add the challenge',
    send: (values) => sendChallenge(values.day, values, false),
    done: reload,
  });
  form.id = 'challenge-form';
  return h('div', { class: 'card' }, h('h2', {}, 'Add a day\'s challenge'), form);
}

// The form that changes coming day `c`'s challenge, in place of `slot`'s content.
function editForm(slot, c, reload) {
  const form = changeForm({
    fields: challengeFields(c),
    submit: 'Change the challenge',
    send: (values) => sendChallenge(c.day, values, true),
    done: reload,
  });
  form.id = 'challenge-edit-form';
  slot.replaceChildren(h('div', { class: 'card', id: 'challenge-edit' }, h('h2', {}, `Change the challenge of ${c.day}`),
    form));
  form.inputs.goal.focus();
}

export default {
  id: 'boards',
  title: 'Leaderboards',
  right: 'read',
  async render(main, staff) {
    const [boards, challenges] = await Promise.all([get('/leaderboards'), get('/challenges')]);
    main.querySelector('.loading')?.remove();
    const reload = async () => { main.replaceChildren(h('h1', {}, 'Leaderboards')); await this.render(main, staff); };
    main.append(h('div', { class: 'grid', id: 'boards' }, overall(boards.overall || []), todaysChallenge(boards.challenge)));
    const editing = h('div', { id: 'challenge-edit-slot' });
    const columns = [
      { label: 'Day', value: (c) => c.day },
      { label: 'Type', value: (c) => c.type },
      { label: 'Goal', value: (c) => c.goal, num: true },
      { label: 'Gifts left', value: (c) => `${c.gifts_left} of ${c.gifts}`, num: true },
      { label: 'MB per gift', value: (c) => c.amount_mb, num: true },
    ];
    if (staff.may('challenges')) {
      // Day strings sort as the days do; the service checks it again.
      columns.push({ label: 'Change', value: (c) => (c.day > challenges.today
        ? h('button', { type: 'button', class: 'secondary', 'data-day': c.day,
          onclick: () => editForm(editing, c, reload) }, 'Change')
        : '') });
    }
    main.append(h('div', { class: 'card', id: 'challenges' }, h('h2', {}, 'Challenges'),
      table(columns, challenges.challenges || [], 'No challenge set.')));
    if (staff.may('challenges')) main.append(editing, challengeForm(reload));
  },
};
