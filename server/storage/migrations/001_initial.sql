-- Accounts, play sessions, leaderboards and daily challenges.
-- Times are microseconds since the Unix epoch; days are 'YYYY-MM-DD' in the
-- operator's time zone. The same text runs on SQLite and PostgreSQL.

CREATE TABLE subscribers (
  mobile TEXT PRIMARY KEY,
  line_type TEXT NOT NULL CHECK (line_type IN ('prepaid', 'postpaid')),
  corporate INTEGER NOT NULL DEFAULT 0,
  location TEXT NOT NULL DEFAULT '',
  created_at BIGINT NOT NULL
);

CREATE TABLE users (
  id TEXT PRIMARY KEY,
  mobile TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  name_key TEXT UNIQUE,
  location TEXT NOT NULL DEFAULT '',
  is_prepaid INTEGER NOT NULL,
  is_postpaid INTEGER NOT NULL,
  blocked INTEGER NOT NULL DEFAULT 0,
  best_score BIGINT NOT NULL DEFAULT 0,
  best_at BIGINT NOT NULL DEFAULT 0,
  best_ar_score BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL
);
CREATE INDEX users_by_best ON users (best_score DESC, best_at, id);

CREATE TABLE pins (
  mobile TEXT PRIMARY KEY,
  pin_hash TEXT NOT NULL,
  expires_at BIGINT NOT NULL,
  tries_left INTEGER NOT NULL,
  spent INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE login_attempts (
  mobile TEXT NOT NULL,
  address TEXT NOT NULL,
  at BIGINT NOT NULL
);
CREATE INDEX login_attempts_by_mobile ON login_attempts (mobile, at);

CREATE TABLE play_sessions (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users (id),
  started_at BIGINT NOT NULL,
  ended_at BIGINT,
  kind TEXT CHECK (kind IN ('runner', 'ar')),
  score BIGINT
);

CREATE TABLE challenges (
  id TEXT PRIMARY KEY,
  day TEXT NOT NULL UNIQUE,
  type TEXT NOT NULL CHECK (type IN ('run', 'coins')),
  goal BIGINT NOT NULL,
  gifts INTEGER NOT NULL,
  gifts_left INTEGER NOT NULL,
  amount INTEGER NOT NULL,
  reward_type TEXT NOT NULL,
  created_at BIGINT NOT NULL
);

CREATE TABLE challenge_completions (
  challenge_id TEXT NOT NULL REFERENCES challenges (id),
  user_id TEXT NOT NULL REFERENCES users (id),
  play_session TEXT NOT NULL REFERENCES play_sessions (id),
  score BIGINT NOT NULL,
  completed_at BIGINT NOT NULL,
  PRIMARY KEY (challenge_id, user_id)
);
CREATE INDEX completions_in_order ON challenge_completions (challenge_id, completed_at, user_id);

-- The data-bundle ledger: one row per gift granted, read by the operator's
-- billing system.
CREATE TABLE data_grants (
  challenge_id TEXT NOT NULL REFERENCES challenges (id),
  user_id TEXT NOT NULL REFERENCES users (id),
  mobile TEXT NOT NULL,
  megabytes INTEGER NOT NULL,
  reward_type TEXT NOT NULL,
  granted_at BIGINT NOT NULL,
  PRIMARY KEY (challenge_id, user_id)
);
