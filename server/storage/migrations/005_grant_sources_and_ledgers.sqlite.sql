-- Data grants come from two sources: the gift of a daily challenge and the
-- reward of a cash machine's spin wheel (one per play session at most, as
-- the settings cap it). Rebuilt with a row number as its key.
CREATE TABLE data_grants_by_source (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  source TEXT NOT NULL CHECK (source IN ('challenge', 'reward')),
  challenge_id TEXT REFERENCES challenges (id),
  play_session TEXT REFERENCES play_sessions (id),
  user_id TEXT NOT NULL REFERENCES users (id),
  mobile TEXT NOT NULL,
  megabytes INTEGER NOT NULL,
  reward_type TEXT NOT NULL,
  granted_at BIGINT NOT NULL,
  CHECK ((source = 'challenge') = (challenge_id IS NOT NULL)),
  CHECK ((source = 'reward') = (play_session IS NOT NULL))
);
INSERT INTO data_grants_by_source (source, challenge_id, user_id, mobile, megabytes, reward_type, granted_at)
SELECT 'challenge', challenge_id, user_id, mobile, megabytes, reward_type, granted_at
FROM data_grants ORDER BY granted_at;
DROP TABLE data_grants;
ALTER TABLE data_grants_by_source RENAME TO data_grants;
CREATE UNIQUE INDEX data_grants_once_per_challenge ON data_grants (challenge_id, user_id) WHERE source = 'challenge';
CREATE INDEX data_grants_of_session ON data_grants (play_session) WHERE source = 'reward';
CREATE INDEX data_grants_of_user ON data_grants (user_id, id);

-- The wallet ledger: every change of a player's draw points, every revive
-- and purchase, every prize paid, one row each, written in the transaction
-- of its effect.
CREATE TABLE ledger (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id TEXT NOT NULL REFERENCES users (id),
  entry TEXT NOT NULL CHECK (entry IN ('coin_revive', 'draw_point_earned', 'draw_point_revive', 'data_pack',
                                       'scratch_card', 'prize_paid', 'prize_manual')),
  play_session TEXT,
  draw_points INTEGER NOT NULL DEFAULT 0,
  lives INTEGER NOT NULL DEFAULT 0,
  amount_cents BIGINT NOT NULL DEFAULT 0,
  reference TEXT NOT NULL DEFAULT '',
  at BIGINT NOT NULL
);
CREATE INDEX ledger_of_user ON ledger (user_id, seq);

-- The built-in billing gateway's own record, as the operator's billing
-- would keep it: one row per charge, refund, void (a refund that came
-- first), reload, bill credit or credit, each once per reference.
CREATE TABLE billing_entries (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  reference TEXT NOT NULL,
  mobile TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('charge', 'refund', 'void', 'reload', 'bill_credit', 'credit')),
  amount_cents BIGINT NOT NULL CHECK (amount_cents >= 0),
  at BIGINT NOT NULL,
  UNIQUE (reference, kind)
);
CREATE INDEX billing_entries_of_line ON billing_entries (mobile, seq);
