// The console's frame: the login, the pages the staff member's role may
// use (the service refuses the rest anyway), and the hash that picks one.
import { get, post, setCsrf, whenExpired, ApiError } from './api.js';
import { h } from './dom.js';
import today from './pages/today.js';
import players from './pages/players.js';
import boards from './pages/boards.js';
import draw from './pages/draw.js';
import wallet from './pages/wallet.js';
import audit from './pages/audit.js';
import staffPage from './pages/staff.js';

// Each page: {id, title, right, render(main, staff, arg)}.
const pages = [today, players, boards, draw, wallet, audit, staffPage];
let staff = null;
let routeTurn = 0;

const $ = (id) => document.getElementById(id);

function showLogin(message) {
  staff = null;
  setCsrf('');
  $('shell').hidden = true;
  $('page').replaceChildren();
  $('login').hidden = false;
  const problem = $('login-form').querySelector('.error');
  problem.textContent = message || '';
  problem.hidden = !message;
  $('login-form').elements.password.value = '';
  $('login-form').elements.name.focus();
}

function allowed(page) { return staff && staff.rights.includes(page.right); }

function showShell() {
  $('login').hidden = true;
  $('shell').hidden = false;
  $('who').textContent = `${staff.name} (${staff.role.replace('_', ' ')})`;
  $('nav').replaceChildren(...pages.filter(allowed).map((p) => h('a', { href: '#' + p.id, id: 'nav-' + p.id }, p.title)));
  route();
}

async function route() {
  if (!staff) return;
  const [id, ...rest] = location.hash.slice(1).split('/');
  const page = pages.find((p) => p.id === id && allowed(p)) || pages.find(allowed);
  for (const link of $('nav').children) link.classList.toggle('current', link.id === 'nav-' + page.id);
  const main = $('page');
  main.replaceChildren(h('h1', {}, page.title), h('p', { class: 'loading' }, 'Loading…'));
  main.dataset.page = page.id;
  // "ready" marks a page drawn in full; of two quick changes of page, the last counts.
  const turn = ++routeTurn;
  delete main.dataset.ready;
  try {
    await page.render(main, staff, rest.map(decodeURIComponent));
  } catch (e) {
    if (e instanceof ApiError && e.status === 401) return;
    main.querySelector('.loading')?.remove();
    main.append(h('p', { class: 'error', role: 'alert' }, e.message));
  }
  if (turn === routeTurn) main.dataset.ready = 'yes';
}

async function logIn(event) {
  event.preventDefault();
  const form = $('login-form');
  const button = form.querySelector('button');
  const problem = form.querySelector('.error');
  const name = form.elements.name.value.trim();
  const password = form.elements.password.value;
  if (!name || !password) {
    problem.textContent = 'Type your staff name and password.';
    problem.hidden = false;
    return;
  }
  button.disabled = true;
  try {
    await post('/login', { name, password });
    await loadMe();
  } catch (e) {
    problem.textContent = e.message;
    problem.hidden = false;
  } finally {
    button.disabled = false;
  }
}

async function loadMe() {
  const me = await get('/me');
  setCsrf(me.csrf);
  staff = { name: me.name, role: me.role, rights: me.rights || [] };
  staff.may = (right) => staff.rights.includes(right);
  showShell();
}

async function logOut() {
  try { await post('/logout'); } catch { /* the session may be over already */ }
  showLogin('');
}

whenExpired(() => { if (staff) showLogin('Your session has ended; log in again.'); });
$('login-form').addEventListener('submit', logIn);
$('logout').addEventListener('click', logOut);
window.addEventListener('hashchange', route);
loadMe().catch((e) => showLogin(e instanceof ApiError && e.status === 401 ? '' : e.message));
