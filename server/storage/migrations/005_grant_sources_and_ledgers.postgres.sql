-- Data grants come from two sources: the gift of a daily challenge and the
-- reward of a cash machine's spin wheel (one per play session at most, as
-- the settings cap it). Keyed by a row number now.
ALTER TABLE data_grants DROP CONSTRAINT data_grants_pkey;
ALTER TABLE data_grants ADD COLUMN id BIGSERIAL PRIMARY KEY;
ALTER TABLE data_grants ADD COLUMN source TEXT NOT NULL DEFAULT 'challenge' CHECK (source IN ('challenge', 'reward'));
ALTER TABLE data_grants ALTER COLUMN source DROP DEFAULT;
ALTER TABLE data_grants ALTER COLUMN challenge_id DROP NOT NULL;
ALTER TABLE data_grants ADD COLUMN play_session TEXT REFERENCES play_sessions (id);
ALTER TABLE data_grants ADD CHECK ((source = 'challenge') = (challenge_id IS NOT NULL));
ALTER TABLE data_grants ADD CHECK ((source = 'reward') = (play_session IS NOT NULL));
CREATE UNIQUE INDEX data_grants_once_per_challenge ON data_grants (challenge_id, user_id) WHERE source = 'challenge';
CREATE INDEX data_grants_of_session ON data_grants (play_session) WHERE source = 'reward';
CREATE INDEX data_grants_of_user ON data_grants (user_id, id);

-- The wallet ledger: every change of a player's draw points, every revive
-- and purchase, every prize paid, one row each, written in the transaction
-- of its effect.
CREATE TABLE ledger (
  seq BIGSERIAL PRIMARY KEY,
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
  seq BIGSERIAL PRIMARY KEY,
  reference TEXT NOT NULL,
  mobile TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('charge', 'refund', 'void', 'reload', 'bill_credit', 'credit')),
  amount_cents BIGINT NOT NULL CHECK (amount_cents >= 0),
  at BIGINT NOT NULL,
  UNIQUE (reference, kind)
);
CREATE INDEX billing_entries_of_line ON billing_entries (mobile, seq);
