// The console's calls to /admin/api/. Every change carries the session's
// CSRF token; a 401 means the session is over and the login page returns.

const base = '/admin/api';
let csrf = '';
let onExpired = () => {};

export class ApiError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

export function setCsrf(token) { csrf = token || ''; }
export function whenExpired(callback) { onExpired = callback; }

export async function call(method, path, body) {
  const headers = { Accept: 'application/json' };
  if (method !== 'GET') headers['X-CSRF-Token'] = csrf;
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  let reply;
  try {
    reply = await fetch(base + path, {
      method, headers, credentials: 'same-origin', body: body === undefined ? undefined : JSON.stringify(body),
    });
  } catch (e) {
    throw new ApiError(0, 'The service did not answer: ' + e.message);
  }
  const text = await reply.text();
  let data = null;
  try { data = text ? JSON.parse(text) : null; } catch { data = null; }
  if (!reply.ok) {
    const message = (data && data.error) || `The service answered ${reply.status}.`;
    if (reply.status === 401 && path !== '/login') onExpired(message);
    throw new ApiError(reply.status, message);
  }
  return data;
}

export const get = (path) => call('GET', path);
export const post = (path, body = {}) => call('POST', path, body);
export const put = (path, body) => call('PUT', path, body);
export const remove = (path) => call('DELETE', path);
