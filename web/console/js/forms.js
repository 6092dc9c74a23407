// Forms and buttons that start a change: fields checked on the page first,
// the button disabled while its call runs (one press, one change), and the
// service's own message shown where it refuses.
import { h } from './dom.js';

// fields: [{name, label, check, type, value, options}]; send(values) returns
// a promise; done(result) runs after it succeeds.
export function changeForm({ fields, submit, send, done, confirm: ask }) {
  const inputs = {};
  const errors = {};
  const button = h('button', { type: 'submit' }, submit);
  const problem = h('p', { class: 'error', role: 'alert', hidden: true });
  const form = h('form', { class: 'change', novalidate: true },
    fields.map((f) => {
      inputs[f.name] = f.options
        ? h('select', { name: f.name }, f.options.map((o) => h('option', { value: o }, o)))
        : h('input', { name: f.name, type: f.type || 'text', value: f.value ?? '', inputmode: f.inputmode });
      if (f.options && f.value !== undefined) inputs[f.name].value = f.value;
      errors[f.name] = h('span', { class: 'field-error', hidden: true });
      return h('label', {}, f.label, inputs[f.name], errors[f.name]);
    }),
    problem, button);

  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    if (button.disabled) return;
    problem.hidden = true;
    const values = {};
    let ok = true;
    for (const f of fields) {
      const value = inputs[f.name].value;
      values[f.name] = value;
      const message = f.check ? f.check(value) : null;
      errors[f.name].textContent = message || '';
      errors[f.name].hidden = !message;
      inputs[f.name].setAttribute('aria-invalid', message ? 'true' : 'false');
      if (message) ok = false;
    }
    if (!ok) return;
    if (ask && !window.confirm(ask(values))) return;
    await running(button, problem, () => send(values), done);
  });
  form.inputs = inputs;
  return form;
}

// A single button that starts a change, with its own place for a refusal.
export function changeButton(label, send, done, { confirm: ask, secondary } = {}) {
  const problem = h('span', { class: 'error', role: 'alert', hidden: true });
  const button = h('button', { type: 'button', class: secondary ? 'secondary' : null });
  button.textContent = label;
  button.addEventListener('click', async () => {
    if (button.disabled) return;
    if (ask && !window.confirm(ask)) return;
    await running(button, problem, send, done);
  });
  return h('span', { class: 'change-button' }, button, problem);
}

async function running(button, problem, send, done) {
  button.disabled = true;
  problem.hidden = true;
  try {
    const result = await send();
    if (done) await done(result);
  } catch (e) {
    problem.textContent = e.message;
    problem.hidden = false;
  } finally {
    button.disabled = false;
  }
}
