// The prize draw: open a week, see its entries, run it, see its winners,
// and follow the claims being paid (finish a stuck one) and those paid by hand.
import { get, post } from '../api.js';
import { h, table, facts, shown } from '../dom.js';
import { changeForm, changeButton } from '../forms.js';
import { rules } from '../checks.js';

function currentDraw(d, staff, reload) {
  const box = h('div', { class: 'card', id: 'draw-current' }, h('h2', {}, d ? d.label : 'No draw yet'));
  if (!d) return box;
  box.append(facts([
    ['State', d.state],
    ['Opened', shown('at', d.opened)],
    ['Players with numbers', d.players],
    ['Numbers given', d.numbers],
    ['Winning numbers', shown('numbers', d.winning) || 'not drawn yet'],
    ['Prizes', d.prizes],
    ['Prizes won', `Rs. ${d.prize_rupees ?? 0}`],
    ['Prizes claimed', `Rs. ${d.claimed_rupees ?? 0}`],
  ]));
  if (staff.may('draws') && d.state !== 'drawn') {
    box.append(changeButton('Run the draw', () => post(`/draws/${encodeURIComponent(d.id)}/run`), reload,
      { confirm: `Close "${d.label}", draw its winning numbers and work out the prizes?` }));
  }
  return box;
}

function openForm(reload) {
  const form = changeForm({
    fields: [{ name: 'label', label: 'The week\'s name (empty: the day)', check: rules.label }],
    submit: 'Open the week',
    send: ({ label }) => post('/draws', label.trim() ? { label: label.trim() } : {}),
    done: reload,
  });
  form.id = 'open-draw';
  return h('div', { class: 'card' }, h('h2', {}, 'Open the next week'), form);
}

function weeks(draws, shownId) {
  return h('div', { class: 'card', id: 'draws' }, h('h2', {}, 'Weeks'), table([
    { label: 'Week', value: (d) => (d.id === shownId ? h('strong', {}, d.label)
      : h('a', { href: `#draw/${encodeURIComponent(d.id)}` }, d.label)) },
    { label: 'State', value: (d) => d.state },
    { label: 'Opened', value: (d) => shown('at', d.opened) },
    { label: 'Winning numbers', value: (d) => d.winning || '–' },
  ], draws, 'No draw yet.'));
}

async function entriesAndWinners(id) {
  const d = await get('/draws/' + encodeURIComponent(id));
  const player = (r) => (r.name && r.name !== r.mobile ? `${r.name} (${r.mobile})` : r.mobile);
  return h('div', { class: 'card', id: 'draw-detail' }, h('h2', {}, `${d.draw.label}: entries and winners`),
    h('h3', {}, 'Winners'),
    table([
      { label: 'Player', value: player },
      { label: 'Matched', value: (r) => r.matches, num: true },
      { label: 'Prize', value: (r) => `Rs. ${r.rupees}`, num: true },
      { label: 'Claim', value: (r) => r.claim || 'not claimed' },
    ], d.winners || [], d.draw.state === 'drawn' ? 'Nobody won.' : 'Not drawn yet.'),
    h('h3', {}, 'Entries'),
    table([
      { label: 'Player', value: player },
      { label: 'Numbers', value: (r) => shown('numbers', r.numbers) },
    ], d.entries || [], 'Nobody has a number yet.'));
}

function manualClaims(claims) {
  return h('div', { class: 'card', id: 'manual-claims' }, h('h2', {}, 'Large prizes to pay by hand'), table([
    { label: 'Claim', value: (c) => c.id },
    { label: 'Player', value: (c) => c.mobile },
    { label: 'Prize', value: (c) => `Rs. ${c.rupees}`, num: true },
    { label: 'Claimed', value: (c) => shown('at', c.at) },
  ], claims, 'None waiting.'));
}

// A claim whose payout got no answer: finishing asks the gateway again,
// which pays a reference once, so it never pays twice.
function payingClaims(claims, staff, reload) {
  const columns = [
    { label: 'Claim', value: (c) => c.id },
    { label: 'Player', value: (c) => c.mobile },
    { label: 'Prize', value: (c) => `Rs. ${c.rupees}`, num: true },
    { label: 'Paid by', value: (c) => c.channel },
    { label: 'State', value: (c) => c.state },
  ];
  if (staff.may('claims')) {
    columns.push({ label: 'Change', value: (c) => changeButton('Finish',
      () => post(`/claims/${encodeURIComponent(c.id)}/finish`), reload,
      { confirm: 'Ask the gateway again and settle this claim?' }) });
  }
  return h('div', { class: 'card', id: 'claims' }, h('h2', {}, 'Claims being paid'),
    table(columns, claims, 'No claim waiting for its payout.'));
}

export default {
  id: 'draw',
  title: 'Prize draw',
  right: 'read',
  async render(main, staff, [id]) {
    const [data, paying] = await Promise.all([get('/draws'), get('/claims?state=paying')]);
    main.querySelector('.loading')?.remove();
    const reload = async () => { main.replaceChildren(h('h1', {}, 'Prize draw')); await this.render(main, staff, [id]); };
    const d = data.current;
    if (staff.may('draws') && (!d || d.state === 'drawn')) main.append(openForm(reload));
    main.append(currentDraw(d, staff, reload));
    const shownId = id || (d && d.id);
    if (shownId) main.append(await entriesAndWinners(shownId));
    main.append(weeks(data.draws || [], shownId));
    main.append(payingClaims(paying.claims || [], staff, reload));
    main.append(manualClaims(data.manual_claims || []));
  },
};
