// Staff: the console's accounts; add one, change its role, or remove it
// (the audit keeps the name). The first account is made with admin staff add.
import { get, post, put, remove } from '../api.js';
import { h, table, shown } from '../dom.js';
import { changeForm, changeButton } from '../forms.js';
import { rules, roles } from '../checks.js';

function roleChanger(member, reload) {
  const select = h('select', { name: 'role', 'aria-label': `Role of ${member.name}` },
    roles.map((r) => h('option', { value: r }, r)));
  select.value = member.role;
  return h('span', {}, select, changeButton('Change role',
    () => put('/staff/' + encodeURIComponent(member.name), { role: select.value }), reload, { secondary: true }));
}

export default {
  id: 'staff',
  title: 'Staff',
  right: 'staff',
  async render(main, staff) {
    const data = await get('/staff');
    main.querySelector('.loading')?.remove();
    const reload = async () => { main.replaceChildren(h('h1', {}, 'Staff')); await this.render(main, staff); };
    const form = changeForm({
      fields: [
        { name: 'name', label: 'Name', check: rules.staffName },
        { name: 'role', label: 'Role', options: roles, check: rules.staffRole, value: 'viewer' },
        { name: 'password', label: 'First password (10 to 200 characters)', type: 'password', check: rules.password },
      ],
      submit: 'Add the account',
      send: ({ name, role, password }) => post('/staff', { name, role, password }),
      done: reload,
    });
    form.id = 'add-staff';
    main.append(h('div', { class: 'card' }, h('h2', {}, 'Add an account'), form));
    main.append(h('div', { class: 'card', id: 'staff-list' }, table([
      { label: 'Name', value: (m) => m.name },
      { label: 'Role', value: (m) => (m.disabled || m.name === staff.name ? m.role : roleChanger(m, reload)) },
      { label: 'Since', value: (m) => shown('at', m.created) },
      { label: 'State', value: (m) => (m.disabled ? 'removed' : 'active') },
      { label: '', value: (m) => (m.disabled || m.name === staff.name ? '' : changeButton('Remove',
        () => remove('/staff/' + encodeURIComponent(m.name)), reload,
        { confirm: `Remove ${m.name}? Their sessions end; the audit keeps the name.`, secondary: true })) },
    ], data.staff || [], 'No account.')));
  },
};
