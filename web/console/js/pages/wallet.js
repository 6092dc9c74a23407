// The wallet: scratch-card batches (a new batch's PINs are shown once and
// may be saved once), and the spin wheel's reward budget and what it gave.
import { get, post, put } from '../api.js';
import { h, autoTable, facts, shown, words } from '../dom.js';
import { changeForm } from '../forms.js';
import { rules } from '../checks.js';

// The PINs exist only in this reply: shown, offered as one download, then
// forgotten by the page too.
function pinsOnce(batch) {
  const pins = batch.pins || [];
  const text = pins.join('\n') + '\n';
  const box = h('div', { class: 'card', id: 'new-pins' },
    h('h2', {}, `${pins.length} new card PINs`),
    h('p', {}, 'They are shown this once; the service keeps only their hashes.'),
    h('div', { class: 'pins' }, pins.join('\n')));
  const save = h('button', { type: 'button', id: 'save-pins' }, 'Save the PINs (once)');
  save.addEventListener('click', () => {
    const link = h('a', { href: URL.createObjectURL(new Blob([text], { type: 'text/plain' })),
      download: `cards-${batch.id || 'batch'}.txt` });
    link.click();
    URL.revokeObjectURL(link.href);
    save.disabled = true;
    save.textContent = 'Saved';
  });
  box.append(save);
  return box;
}

export default {
  id: 'wallet',
  title: 'Wallet',
  right: 'read',
  async render(main, staff) {
    const [batches, budget] = await Promise.all([get('/cards/batches'), get('/rewards/budget')]);
    main.querySelector('.loading')?.remove();
    const reload = async (extra) => {
      main.replaceChildren(h('h1', {}, 'Wallet'));
      await this.render(main, staff);
      if (extra) main.querySelector('h1').after(extra);
    };
    if (staff.may('cards')) {
      const form = changeForm({
        fields: [
          { name: 'count', label: 'Cards', check: rules.cardCount, inputmode: 'numeric' },
          { name: 'lives', label: 'Lives per card', check: rules.cardLives, inputmode: 'numeric' },
        ],
        submit: 'Issue the batch',
        confirm: ({ count, lives }) => `Issue ${count} cards of ${lives} lives?`,
        send: ({ count, lives }) => post('/cards/batches', { count: Number(count), lives: Number(lives) }),
        done: (batch) => reload(pinsOnce(batch)),
      });
      form.id = 'issue-cards';
      main.append(h('div', { class: 'card' }, h('h2', {}, 'Issue scratch cards'), form));
    }
    const list = Array.isArray(batches) ? batches : batches.batches || [];
    main.append(h('div', { class: 'card', id: 'card-batches' }, h('h2', {}, 'Scratch-card batches'),
      autoTable(list, 'No batch issued.')));
    const plain = Object.entries(budget || {}).filter(([, v]) => typeof v !== 'object' || v === null);
    const lists = Object.entries(budget || {}).filter(([, v]) => Array.isArray(v));
    const box = h('div', { class: 'card', id: 'reward-budget' }, h('h2', {}, 'Reward budget'),
      facts(plain.map(([k, v]) => [words(k), shown(k, v)])));
    for (const [key, rows] of lists) box.append(h('h2', {}, words(key)), autoTable(rows, 'Nothing given.'));
    if (staff.may('rewards')) {
      const form = changeForm({
        fields: [{ name: 'mb', label: 'Today\'s budget (MB)', check: rules.budgetMb, inputmode: 'numeric',
          value: budget && budget.budget_mb !== undefined ? String(budget.budget_mb) : '' }],
        submit: 'Set the budget',
        send: ({ mb }) => put('/rewards/budget', { budget_mb: Number(mb) }),
        done: () => reload(),
      });
      form.id = 'budget-form';
      box.append(form);
    }
    main.append(box);
  },
};
