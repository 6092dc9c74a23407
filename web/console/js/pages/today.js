// Today: the service's health and how the game is played, by hour and by day.
import { get } from '../api.js';
import { h, table } from '../dom.js';
import { lineChart } from '../chart.js';

// What each chart shows: a plain count, or a count split by a name
// (revives by means).
const charts = [
  { title: 'Plays', key: 'plays' },
  { title: 'Players', key: 'players' },
  { title: 'New players', key: 'new_players' },
  { title: 'Revives by means', key: 'revives', split: true },
  { title: 'Data gifted (MB)', key: 'data_mb' },
  { title: 'Prizes paid (Rs.)', key: 'prize_cents', scale: 0.01 },
];

function slotLabel(point, byDay) {
  if (byDay && point.day) return point.day.slice(5);
  return new Date(point.start).toISOString().slice(byDay ? 5 : 11, byDay ? 10 : 16);
}

function seriesOf(points, chart) {
  const value = (p) => p[chart.key] ?? 0;
  if (!chart.split) return [{ name: chart.title, values: points.map((p) => Number(value(p)) * (chart.scale || 1)) }];
  const names = [...new Set(points.flatMap((p) => Object.keys(value(p) || {})))].sort();
  // Names read as words: coin_revive -> coin revive.
  if (names.length === 0) return [{ name: 'none', values: points.map(() => 0) }];
  return names.map((name) => ({ name: name.replace(/_/g, ' '),
    values: points.map((p) => Number((value(p) || {})[name] || 0)) }));
}

function routeErrorsChart(slots, routes) {
  const series = routes.map((r) => ({ name: `${r.method} ${r.route}`,
    values: r.client_errors.map((n, i) => Number(n) + Number(r.server_errors[i] || 0)) }));
  const chart = lineChart('Errors by route', slots,
    series.length ? series : [{ name: 'none', values: slots.map(() => 0) }]);
  chart.id = 'route-errors';
  return chart;
}

function health(state) {
  const parts = Object.entries(state);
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
    for (const [span, points, byDay] of [['last 48 hours', data.hourly || [], false], ['last 14 days', data.daily || [], true]]) {
      main.append(h('h2', {}, `The ${span}`));
      const slots = points.map((p) => slotLabel(p, byDay));
      const shown = charts.map((c) => lineChart(c.title, slots, seriesOf(points, c)));
      // Errors by route (all nodes, written once a minute): one line per route, the five with most.
      if (!byDay) shown.push(routeErrorsChart(slots, data.route_errors || []));
      main.append(h('div', { class: 'grid' }, shown));
    }
    // Routes are counted by this node since it started, not per hour.
    const routes = (data.routes || []).slice().sort((a, b) => b.server_errors + b.client_errors - a.server_errors - a.client_errors);
    main.append(h('div', { class: 'card', id: 'routes' }, h('h2', {}, 'Errors by route (this node, since it started)'), table([
      { label: 'Route', value: (r) => `${r.method} ${r.route}` },
      { label: 'Answers', value: (r) => r.answers, num: true },
      { label: 'Refused (4xx)', value: (r) => r.client_errors, num: true },
      { label: 'Failed (5xx)', value: (r) => r.server_errors, num: true },
    ], routes, 'No call answered yet.')));
  },
};
