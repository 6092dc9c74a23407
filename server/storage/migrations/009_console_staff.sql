-- The operator's console: staff accounts, their sessions and the audit
-- log of what they changed. Passwords and session tokens are kept only as
-- hashes.
CREATE TABLE staff (
  name TEXT PRIMARY KEY,
  role TEXT NOT NULL CHECK (role IN ('viewer', 'support', 'draw_manager', 'admin')),
  password_hash TEXT NOT NULL,
  created_at BIGINT NOT NULL,
  disabled INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE staff_sessions (
  token_hash TEXT PRIMARY KEY,
  staff_name TEXT NOT NULL REFERENCES staff (name),
  created_at BIGINT NOT NULL,
  last_seen BIGINT NOT NULL,
  address TEXT NOT NULL
);
CREATE INDEX staff_sessions_by_name ON staff_sessions (staff_name);

-- before_json and after_json are JSON texts ('' when there is none);
-- outcome is 'done' or 'refused'.
CREATE TABLE audit_log (
  id TEXT PRIMARY KEY,
  at BIGINT NOT NULL,
  staff_name TEXT NOT NULL,
  action TEXT NOT NULL,
  target TEXT NOT NULL,
  before_json TEXT NOT NULL,
  after_json TEXT NOT NULL,
  address TEXT NOT NULL,
  outcome TEXT NOT NULL
);
CREATE INDEX audit_log_by_time ON audit_log (at, id);
