// The audit: who changed what, when, from what to what; refusals too.
import { get } from '../api.js';
import { h, table, shown, json } from '../dom.js';

export default {
  id: 'audit',
  title: 'Audit',
  right: 'audit',
  async render(main) {
    const data = await get('/audit');
    const rows = data.entries || [];
    main.querySelector('.loading')?.remove();
    main.append(h('div', { class: 'card', id: 'audit-rows' }, table([
      { label: 'When', value: (r) => shown('at', r.at) },
      { label: 'Who', value: (r) => r.staff },
      { label: 'What', value: (r) => r.action },
      { label: 'Target', value: (r) => r.target },
      { label: 'Before → after', value: (r) => `${json(r.before) || '–'} → ${json(r.after) || '–'}` },
      { label: 'Outcome', value: (r) => r.outcome },
      { label: 'From', value: (r) => r.address },
    ], rows, 'No audit row yet.')));
  },
};
