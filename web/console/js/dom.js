// Small helpers to build the pages' elements without HTML strings, so a
// value from the server is always text, never markup.

export function h(tag, attrs = {}, ...children) {
  const el = document.createElement(tag);
  for (const [key, value] of Object.entries(attrs)) {
    if (value === undefined || value === null || value === false) continue;
    if (key.startsWith('on')) el.addEventListener(key.slice(2), value);
    else if (key === 'class') el.className = value;
    else el.setAttribute(key, value === true ? '' : value);
  }
  append(el, children);
  return el;
}

function append(el, children) {
  for (const child of children.flat()) {
    if (child === undefined || child === null || child === false) continue;
    el.append(child instanceof Node ? child : document.createTextNode(String(child)));
  }
}

// A table of `rows` with `columns` [{label, value: row => text|Node, num}].
// On a phone each row becomes a block whose cells carry their column's label.
export function table(columns, rows, empty = 'Nothing yet.') {
  if (!rows || rows.length === 0) return h('p', { class: 'empty' }, empty);
  const head = h('tr', {}, columns.map((c) => h('th', { class: c.num ? 'num' : null }, c.label)));
  const body = rows.map((row) =>
    h('tr', {}, columns.map((c) => h('td', { class: c.num ? 'num' : null, 'data-label': c.label }, c.value(row)))));
  return h('div', { class: 'table-wrap' }, h('table', { class: 'rows' }, h('thead', {}, head), h('tbody', {}, body)));
}

export function facts(pairs) {
  return h('dl', { class: 'facts' }, pairs.flatMap(([label, value]) => [h('dt', {}, label), h('dd', {}, value)]));
}

export function when(seconds) {
  if (seconds === undefined || seconds === null || seconds === '') return '';
  // Answers give milliseconds; a value in seconds or microseconds reads as a date too.
  const ms = seconds > 1e14 ? seconds / 1000 : seconds > 1e11 ? seconds : seconds * 1000;
  return new Date(ms).toISOString().replace('T', ' ').slice(0, 16) + ' UTC';
}

export function rupees(cents) {
  if (cents === undefined || cents === null) return '';
  return 'Rs. ' + (Number(cents) / 100).toFixed(2);
}

export function json(value) {
  if (value === undefined || value === null || value === '') return '';
  return typeof value === 'string' ? value : JSON.stringify(value);
}

// A table whose columns are the rows' own fields, for lists whose every field
// is worth showing (sessions, ledger rows); times and money read as such.
export function autoTable(rows, empty) {
  if (!rows || rows.length === 0) return table([], [], empty);
  const keys = [...new Set(rows.flatMap((r) => Object.keys(r)))];
  return table(keys.map((key) => ({ label: words(key), num: typeof rows[0][key] === 'number' && !isTime(key),
    value: (r) => shown(key, r[key]) })), rows, empty);
}

export function words(key) {
  return key.replace(/_/g, ' ').replace(/\bar\b/, 'AR').replace(/^./, (c) => c.toUpperCase());
}
function isTime(key) { return /(^at$|_at$|time|^day$|^date$|^started$|^ended$|^created$|^opened$|^closed$)/.test(key); }

export function shown(key, value) {
  if (value === undefined || value === null) return '';
  if (isTime(key) && typeof value === 'number') return when(value);
  if (/cents$/.test(key)) return rupees(value);
  if (typeof value === 'boolean') return value ? 'yes' : 'no';
  if (Array.isArray(value)) return value.map((v) => (typeof v === 'object' ? JSON.stringify(v) : v)).join(' ');
  if (typeof value === 'object') return JSON.stringify(value);
  return String(value);
}
