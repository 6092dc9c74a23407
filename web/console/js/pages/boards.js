// Leaderboards and the daily challenge: the boards as players see them, and
// the challenges of today and the coming days, added or changed here.
import { get, put } from '../api.js';
import { h, table, autoTable, shown } from '../dom.js';
import { changeForm } from '../forms.js';
import { rules } from '../checks.js';

function board(title, rows) {
  return h('div', { class: 'card' }, h('h2', {}, title), table([
    { label: 'Rank', value: (r) => r.rank, num: true },
    { label: 'Player', value: (r) => r.name },
    { label: 'Location', value: (r) => r.location },
    { label: 'Score', value: (r) => shown('score', r.score ?? r.time), num: true },
  ], rows.map((r, i) => ({ rank: i + 1, ...r })), 'Nobody on this board yet.'));
}

function challengeForm(staff, reload, existing = {}) {
  const form = changeForm({
    fields: [
      { name: 'day', label: 'Day (YYYY-MM-DD)', check: rules.day, value: existing.day || existing.date || '' },
      { name: 'type', label: 'Type', options: ['run', 'coins'], check: rules.challengeType, value: existing.type },
      { name: 'goal', label: 'Goal (metres or coins)', check: rules.goal, value: existing.goal ?? '', inputmode: 'numeric' },
      { name: 'gifts', label: 'Gifts on offer', check: rules.gifts, value: existing.gifts ?? '', inputmode: 'numeric' },
      { name: 'amount', label: 'MB per gift', check: rules.amountMb, value: existing.amount ?? '', inputmode: 'numeric' },
    ],
    submit: 'Save challenge',
    send: ({ day, type, goal, gifts, amount }) => put('/challenges/' + encodeURIComponent(day.trim()),
      { type, goal: Number(goal), gifts: Number(gifts), amount: Number(amount) }),
    done: reload,
  });
  form.id = 'challenge-form';
  return h('div', { class: 'card' }, h('h2', {}, 'Add or change a day\'s challenge'), form);
}

export default {
  id: 'boards',
  title: 'Leaderboards',
  right: 'read',
  async render(main, staff) {
    const [boards, challenges] = await Promise.all([get('/leaderboards'), get('/challenges')]);
    main.querySelector('.loading')?.remove();
    const reload = async () => { main.replaceChildren(h('h1', {}, 'Leaderboards')); await this.render(main, staff); };
    const list = Array.isArray(challenges) ? challenges : challenges.challenges || [];
    main.append(h('div', { class: 'card', id: 'challenges' }, h('h2', {}, 'Challenges from today on'),
      autoTable(list, 'No challenge set.')));
    if (staff.may('challenges')) main.append(challengeForm(staff, reload));
    const sections = Array.isArray(boards) ? [['Overall', boards]] : Object.entries(boards);
    main.append(h('div', { class: 'grid', id: 'boards' },
      sections.map(([name, rows]) => board(name === 'overall' ? 'Overall' : name, Array.isArray(rows) ? rows : rows.rows || []))));
  },
};
