// Players: find one by number or nickname, see everything about them, block,
// unblock or credit their balance (each change lands in the audit).
import { get, post } from '../api.js';
import { h, table, facts, autoTable, shown, words } from '../dom.js';
import { changeForm, changeButton } from '../forms.js';
import { rules, rupeesToCents } from '../checks.js';

const playerLink = (p) => h('a', { href: `#players/${encodeURIComponent(p.id)}` }, p.name || p.mobile || p.id);

function searchForm(main, q) {
  const results = h('div', { id: 'player-results' });
  const form = changeForm({
    fields: [{ name: 'q', label: 'Number or nickname', check: rules.search, value: q }],
    submit: 'Search',
    send: ({ q: text }) => get('/players?q=' + encodeURIComponent(text.trim())),
    done: (data) => {
      const list = data.players || [];
      results.replaceChildren(table([
        { label: 'Player', value: playerLink },
        { label: 'Mobile', value: (p) => p.mobile },
        { label: 'Best score', value: (p) => shown('best', p.best_score), num: true },
        { label: 'Blocked', value: (p) => (p.blocked ? 'yes' : 'no') },
      ], list, 'No player matches.'));
    },
  });
  form.id = 'player-search';
  main.append(h('div', { class: 'card' }, form, results));
  if (q) form.requestSubmit();
}

async function profile(main, staff, id) {
  const p = await get('/players/' + encodeURIComponent(id));
  // After a change the profile is read again and the change's audit row shown.
  const reload = async () => {
    main.replaceChildren(h('h1', {}, 'Players'));
    await profile(main, staff, id);
    if (staff.may('audit')) main.querySelector('#player-profile').after(await lastAuditRow());
  };
  main.append(h('p', {}, h('a', { href: '#players' }, '← Search')));
  const lists = ['sessions', 'ledger'];
  // The service's fields in the order staff read them; any others after.
  const order = ['name', 'mobile', 'location', 'line', 'blocked', 'best_score', 'best_ar_score', 'draw_points', 'id'];
  const rank = (k) => (order.includes(k) ? order.indexOf(k) : order.length);
  const plain = Object.entries(p).filter(([k, v]) => !lists.includes(k) && (typeof v !== 'object' || v === null))
    .sort(([a], [b]) => rank(a) - rank(b));
  main.append(h('div', { class: 'card', id: 'player-profile' },
    h('h2', {}, p.name || p.mobile || p.id),
    facts(plain.map(([k, v]) => [words(k), shown(k, v)])),
    h('h2', {}, 'This week\'s draw'),
    p.draw ? facts([['Week', p.draw.label], ['Numbers', shown('numbers', p.draw.numbers) || 'none yet']])
      : h('p', {}, 'No draw is open.')));
  if (staff.may('players')) main.append(changes(p, reload));
  for (const key of lists) {
    main.append(h('div', { class: 'card', id: 'player-' + key }, h('h2', {}, words(key)),
      autoTable(p[key] || [], 'None.')));
  }
}

async function lastAuditRow() {
  const data = await get('/audit?limit=1');
  const rows = data.entries || [];
  return h('div', { class: 'card', id: 'last-audit' }, h('h2', {}, 'Recorded in the audit'),
    autoTable(rows.slice(0, 1), 'The audit shows no row.'));
}

function changes(p, reload) {
  const path = '/players/' + encodeURIComponent(p.id);
  const box = h('div', { class: 'card', id: 'player-changes' }, h('h2', {}, 'Changes'));
  if (p.blocked) {
    box.append(changeButton('Unblock', () => post(path + '/unblock'), reload,
      { confirm: `Unblock ${p.name || p.mobile}?` }));
  } else {
    const form = changeForm({
      fields: [{ name: 'reason', label: 'Why block', check: rules.reason }],
      submit: 'Block',
      confirm: () => `Block ${p.name || p.mobile}? Their next game call is refused.`,
      send: ({ reason }) => post(path + '/block', { reason: reason.trim() }),
      done: reload,
    });
    form.id = 'block-form';
    box.append(form);
  }
  const credit = changeForm({
    fields: [
      { name: 'amount', label: 'Credit (Rs.)', check: rules.rupees, inputmode: 'decimal' },
      { name: 'reason', label: 'Why credit', check: rules.reason },
    ],
    submit: 'Credit balance',
    confirm: ({ amount }) => `Credit Rs. ${Number(amount).toFixed(2)} to ${p.name || p.mobile}?`,
    send: ({ amount, reason }) => post(path + '/credit', { amount_cents: rupeesToCents(amount), reason: reason.trim() }),
    done: reload,
  });
  credit.id = 'credit-form';
  box.append(credit);
  return box;
}

export default {
  id: 'players',
  title: 'Players',
  right: 'read',
  async render(main, staff, [id]) {
    main.querySelector('.loading')?.remove();
    if (id) return profile(main, staff, id);
    return searchForm(main, '');
  },
};
