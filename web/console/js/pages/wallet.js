// The wallet: scratch-card batches (a new batch's PINs are shown once and
// may be saved once), and the spin wheel's reward budget and what it gave.
import { get, post, put } from '../api.js';
import { h, table, facts, shown } from '../dom.js';
import { changeForm } from '../forms.js';
import { rules } from '../checks.js';

// The PINs exist only in this reply: shown, offered as one download, then
// forgotten by the page too.
function pinsOnce(batch) {
  const cards = batch.cards || [];
  const text = 'serial,pin\n' + cards.map((c) => `${c.serial},${c.pin}`).join('\n') + '\n';
  const box = h('div', { class: 'card', id: 'new-pins' },
    h('h2', {}, `${cards.length} new cards of ${batch.lives} lives (batch ${batch.batch})`),
    h('p', {}, 'Their PINs are shown this once; the service keeps only their hashes.'),
    h('div', { class: 'pins' }, cards.map((c) => `${c.serial}  ${c.pin}`).join('\n')));
  const save = h('button', { type: 'button', id: 'save-pins' }, 'Save the PINs (once)');
  save.addEventListener('click', () => {
    const link = h('a', { href: URL.createObjectURL(new Blob([text], { type: 'text/csv' })),
      download: `cards-${batch.batch || 'batch'}.csv` });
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
    main.append(h('div', { class: 'card', id: 'card-batches' }, h('h2', {}, 'Scratch-card batches'), table([
      { label: 'Batch', value: (b) => b.batch || '(before batches)' },
      { label: 'Issued', value: (b) => shown('at', b.issued) },
      { label: 'Lives', value: (b) => b.lives, num: true },
      { label: 'Cards', value: (b) => b.cards, num: true },
      { label: 'Used', value: (b) => b.used, num: true },
      { label: 'Unused', value: (b) => b.unused, num: true },
    ], batches.batches || [], 'No batch issued.')));
    const box = h('div', { class: 'card', id: 'reward-budget' }, h('h2', {}, 'Reward budget'), facts([
      ['Day', budget.day],
      ['Budget', `${budget.budget_mb} MB${budget.from_settings ? ' (from the settings)' : ''}`],
      ['Given', `${budget.given_mb} MB`],
    ]));
    if (staff.may('rewards')) {
      const form = changeForm({
        fields: [{ name: 'mb', label: 'Today\'s budget (MB)', check: rules.budgetMb, inputmode: 'numeric',
          value: String(budget.budget_mb ?? '') }],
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
