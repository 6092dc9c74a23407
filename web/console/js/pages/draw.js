// The prize draw: open a week, see its entries, run it, see the winners,
// and follow the claims in flight (finish or undo one that is stuck).
import { get, post } from '../api.js';
import { h, table, facts, autoTable, shown, words } from '../dom.js';
import { changeForm, changeButton } from '../forms.js';
import { rules } from '../checks.js';

const listOf = (data, key) => (Array.isArray(data) ? data : (data && data[key]) || []);

async function drawDetail(main, staff, id, reload) {
  const d = await get('/draws/' + encodeURIComponent(id));
  const lists = Object.entries(d).filter(([, v]) => Array.isArray(v) && v.some((x) => typeof x === 'object'));
  const plain = Object.entries(d).filter(([k]) => !lists.some(([name]) => name === k));
  const box = h('div', { class: 'card', id: 'draw-detail' }, h('h2', {}, d.label || `Draw ${id}`),
    facts(plain.map(([k, v]) => [words(k), shown(k, v)])));
  if (staff.may('draws') && d.state === 'open') {
    box.append(changeButton('Run the draw', () => post(`/draws/${encodeURIComponent(id)}/run`), reload,
      { confirm: `Close "${d.label}", draw its winning numbers and work out the prizes?` }));
  }
  for (const [key, rows] of lists) box.append(h('h2', {}, words(key)), autoTable(rows, 'None.'));
  main.append(box);
}

async function claims(main, staff, reload) {
  const list = listOf(await get('/claims'), 'claims');
  const columns = [
    { label: 'Claim', value: (c) => c.id },
    { label: 'Player', value: (c) => c.name || c.mobile || c.player_id },
    { label: 'Means', value: (c) => c.means || c.kind },
    { label: 'Prize', value: (c) => shown('prize_cents', c.prize_cents ?? c.amount_cents), num: true },
    { label: 'State', value: (c) => c.state },
    { label: 'Since', value: (c) => shown('at', c.updated_at ?? c.at) },
  ];
  if (staff.may('claims')) {
    columns.push({ label: 'Change', value: (c) => (c.state === 'done' || c.state === 'paid' ? '' : h('span', {},
      changeButton('Finish', () => post(`/claims/${encodeURIComponent(c.id)}/finish`), reload,
        { confirm: 'Mark this claim paid (the prize was paid by hand)?' }),
      changeButton('Undo', () => post(`/claims/${encodeURIComponent(c.id)}/undo`), reload,
        { confirm: 'Undo this claim, so that the prize may be claimed again?', secondary: true }))) });
  }
  main.append(h('div', { class: 'card', id: 'claims' }, h('h2', {}, 'Claims in flight'), table(columns, list, 'No claim in flight.')));
}

export default {
  id: 'draw',
  title: 'Prize draw',
  right: 'read',
  async render(main, staff, [id]) {
    const draws = listOf(await get('/draws'), 'draws');
    main.querySelector('.loading').remove();
    const reload = async () => { main.replaceChildren(h('h1', {}, 'Prize draw')); await this.render(main, staff, [id]); };
    if (staff.may('draws') && !draws.some((d) => d.state === 'open')) {
      const form = changeForm({
        fields: [{ name: 'label', label: 'The week\'s name (empty: the day)', check: rules.label }],
        submit: 'Open the week',
        send: ({ label }) => post('/draws', { label: label.trim() }),
        done: reload,
      });
      form.id = 'open-draw';
      main.append(h('div', { class: 'card' }, h('h2', {}, 'Open a week'), form));
    }
    main.append(h('div', { class: 'card', id: 'draws' }, h('h2', {}, 'Weeks'), table([
      { label: 'Week', value: (d) => h('a', { href: `#draw/${encodeURIComponent(d.id)}` }, d.label || d.id) },
      { label: 'State', value: (d) => d.state },
      { label: 'Opened', value: (d) => shown('at', d.opened_at) },
      { label: 'Entries', value: (d) => d.entries, num: true },
      { label: 'Winning numbers', value: (d) => shown('numbers', d.winning_numbers) },
    ], draws, 'No draw yet.')));
    const current = id || (draws[0] && draws[0].id);
    if (current !== undefined) await drawDetail(main, staff, current, reload);
    await claims(main, staff, reload);
  },
};
