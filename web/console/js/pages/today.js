// Today: the service's health and how the game is played, by hour and by day.
import { get } from '../api.js';
import { h } from '../dom.js';
import { lineChart } from '../chart.js';

// What each chart shows: a plain count, or a count split by a name
// (revives by means, errors by route).
const charts = [
  { title: 'Plays', key: 'plays' },
  { title: 'Players', key: 'players' },
  { title: 'New players', key: 'new_players' },
  { title: 'Paid revives by means', key: 'revives', split: true },
  { title: 'Data gifted (MB)', key: 'data_mb' },
  { title: 'Prizes paid (Rs.)', key: 'prizes_cents', scale: 0.01 },
  { title: 'Errors by route', key: 'errors', split: true },
];

function slotLabel(at, byDay) {
  const d = new Date((at > 1e11 ? at : at * 1000));
  return byDay ? d.toISOString().slice(5, 10) : d.toISOString().slice(11, 16);
}

function seriesOf(points, chart) {
  const value = (p) => p[chart.key] ?? 0;
  if (!chart.split) return [{ name: chart.title, values: points.map((p) => Number(value(p)) * (chart.scale || 1)) }];
  const names = [...new Set(points.flatMap((p) => Object.keys(value(p) || {})))].sort();
  if (names.length === 0) return [{ name: 'none', values: points.map(() => 0) }];
  return names.map((name) => ({ name, values: points.map((p) => Number((value(p) || {})[name] || 0)) }));
}

function health(state) {
  const parts = [['database', state.database], ...Object.entries(state.gateways || {})];
  return h('div', { class: 'card health', id: 'health' }, h('h2', {}, 'Health'),
    parts.map(([name, value]) => h('span', { class: value === 'ok' ? 'good' : 'bad' }, `${name}: ${value}`)));
}

export default {
  id: 'today',
  title: 'Today',
  right: 'read',
  async render(main) {
    const data = await get('/today?hours=48&days=14');
    main.querySelector('.loading')?.remove();
    main.append(health(data.health || {}));
    for (const [span, points, byDay] of [['last 48 hours', data.hours || [], false], ['last 14 days', data.days || [], true]]) {
      main.append(h('h2', {}, `The ${span}`));
      const slots = points.map((p) => slotLabel(p.at, byDay));
      main.append(h('div', { class: 'grid' }, charts.map((c) => lineChart(c.title, slots, seriesOf(points, c)))));
    }
  },
};
