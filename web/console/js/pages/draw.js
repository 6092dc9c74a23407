// The prize draw: open a week, see its entries, run it, see what it gave,
// and follow the large prizes paid by hand (finish or undo a stuck claim).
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

function manualClaims(claims, staff, reload) {
  const columns = [
    { label: 'Claim', value: (c) => c.id },
    { label: 'Player', value: (c) => c.mobile },
    { label: 'Prize', value: (c) => `Rs. ${c.rupees}`, num: true },
    { label: 'Since', value: (c) => shown('at', c.at) },
  ];
  if (staff.may('claims')) {
    columns.push({ label: 'Change', value: (c) => h('span', {},
      changeButton('Finish', () => post(`/claims/${encodeURIComponent(c.id)}/finish`), reload,
        { confirm: 'Mark this prize paid (it was paid by hand)?' }),
      changeButton('Undo', () => post(`/claims/${encodeURIComponent(c.id)}/undo`), reload,
        { confirm: 'Undo this claim, so that the prize may be claimed again?', secondary: true })) });
  }
  return h('div', { class: 'card', id: 'claims' }, h('h2', {}, 'Large prizes to pay by hand'),
    table(columns, claims, 'None waiting.'));
}

export default {
  id: 'draw',
  title: 'Prize draw',
  right: 'read',
  async render(main, staff) {
    const data = await get('/draws');
    main.querySelector('.loading')?.remove();
    const reload = async () => { main.replaceChildren(h('h1', {}, 'Prize draw')); await this.render(main, staff); };
    const d = data.current;
    if (staff.may('draws') && (!d || d.state === 'drawn')) main.append(openForm(reload));
    main.append(currentDraw(d, staff, reload));
    main.append(manualClaims(data.manual_claims || [], staff, reload));
  },
};
