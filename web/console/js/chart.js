// A small SVG line chart: one line per series over shared time slots. The
// drawing scales with its box, so it fits a phone as well as a desk screen.
import { h } from './dom.js';

const colours = ['#1d3557', '#e76f51', '#2a9d8f', '#f4a261', '#8e44ad', '#c0392b', '#7f8c8d', '#27ae60'];
const width = 600;
const height = 200;
const pad = { left: 44, right: 8, top: 10, bottom: 22 };
const svgNs = 'http://www.w3.org/2000/svg';

function svg(tag, attrs, text) {
  const el = document.createElementNS(svgNs, tag);
  for (const [k, v] of Object.entries(attrs)) el.setAttribute(k, v);
  if (text !== undefined) el.textContent = text;
  return el;
}

// slots: the x labels; series: [{name, values}] with one value per slot.
export function lineChart(title, slots, series) {
  const top = Math.max(1, ...series.flatMap((s) => s.values.map(Number)));
  const x = (i) => pad.left + (slots.length < 2 ? 0 : (i * (width - pad.left - pad.right)) / (slots.length - 1));
  const y = (v) => height - pad.bottom - (v / top) * (height - pad.top - pad.bottom);
  const drawing = svg('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', 'aria-label': title });
  for (const v of [0, top / 2, top]) {
    drawing.append(svg('line', { x1: pad.left, x2: width - pad.right, y1: y(v), y2: y(v), stroke: '#e1e5eb' }));
    drawing.append(svg('text', { x: pad.left - 4, y: y(v) + 4, 'text-anchor': 'end', 'font-size': 11 }, short(v)));
  }
  if (slots.length > 0) {
    drawing.append(svg('text', { x: pad.left, y: height - 6, 'font-size': 11 }, slots[0]));
    drawing.append(svg('text', { x: width - pad.right, y: height - 6, 'font-size': 11, 'text-anchor': 'end' },
      slots[slots.length - 1]));
  }
  series.forEach((s, n) => {
    const points = s.values.map((v, i) => `${x(i).toFixed(1)},${y(Number(v)).toFixed(1)}`).join(' ');
    drawing.append(svg('polyline', { points, fill: 'none', stroke: colours[n % colours.length], 'stroke-width': 2 }));
  });
  const legend = h('div', { class: 'legend' }, series.map((s, n) =>
    h('span', {}, h('i', { style: `background:${colours[n % colours.length]}` }),
      `${s.name} (${s.values.reduce((a, b) => a + Number(b), 0)})`)));
  return h('div', { class: 'card chart' }, h('h2', {}, title), drawing, legend);
}

function short(v) {
  if (v >= 1e6) return (v / 1e6).toFixed(1) + 'M';
  if (v >= 1e3) return (v / 1e3).toFixed(1) + 'k';
  return String(Math.round(v * 10) / 10);
}
