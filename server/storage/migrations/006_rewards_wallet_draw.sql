-- Rewards of the spin wheel, the wallet's paid revives, the built-in
-- operator gateways and the weekly prize draw. Money is kept in cents.

-- The runner's redeem nonce: one outstanding per play session, good once.
CREATE TABLE reward_nonces (
  play_session TEXT PRIMARY KEY REFERENCES play_sessions (id),
  nonce TEXT NOT NULL,
  expires_at BIGINT NOT NULL,
  spent INTEGER NOT NULL DEFAULT 0
);

-- Each day's data budget of rewards, in MB, split into shards so that
-- grants on several writers do not all wait for one row: made from the
-- setting at the day's first grant, or set by admin reward budget.
CREATE TABLE reward_budgets (
  day TEXT NOT NULL,
  shard INTEGER NOT NULL,
  budget_mb BIGINT NOT NULL,
  used_mb BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (day, shard),
  CHECK (used_mb >= 0 AND used_mb <= budget_mb)
);

-- A player's reward grants of one day. A redeem locks this row first, so
-- one player's redeems are counted one after the other on every writer.
CREATE TABLE reward_days (
  user_id TEXT NOT NULL REFERENCES users (id),
  day TEXT NOT NULL,
  grants INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (user_id, day)
);

-- Paid revives, one row for each player, session, timestamp and means
-- (package or card): a double tap is answered from here and charged once.
-- `charging` while the billing gateway is asked, `refunding` while a charge
-- whose ledger row could not be written is given back; `status` is the
-- answer of a refused one.
CREATE TABLE purchases (
  purchase_key TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users (id),
  play_session TEXT NOT NULL,
  means TEXT NOT NULL CHECK (means IN ('data_pack', 'scratch_card')),
  mobile TEXT NOT NULL,
  amount_cents BIGINT NOT NULL DEFAULT 0,
  lives INTEGER NOT NULL DEFAULT 0,
  state TEXT NOT NULL CHECK (state IN ('charging', 'refunding', 'done', 'refused')),
  status INTEGER NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL,
  settled_at BIGINT
);
CREATE INDEX purchases_unsettled ON purchases (created_at) WHERE state IN ('charging', 'refunding');

-- Scratch cards: a keyed hash of the PIN, never the PIN; used once.
CREATE TABLE scratch_cards (
  pin_hash TEXT PRIMARY KEY,
  serial TEXT NOT NULL UNIQUE,
  lives INTEGER NOT NULL CHECK (lives > 0),
  issued_at BIGINT NOT NULL,
  used_by TEXT REFERENCES users (id),
  used_session TEXT,
  used_at BIGINT
);

-- Card PINs a player tried in the current window.
CREATE TABLE card_attempts (
  user_id TEXT PRIMARY KEY REFERENCES users (id),
  window_start BIGINT NOT NULL,
  attempts INTEGER NOT NULL
);

-- The built-in billing gateway: each line's prepaid balance and the credit
-- owed against its next bill. Nothing goes negative.
CREATE TABLE billing_accounts (
  mobile TEXT PRIMARY KEY,
  balance_cents BIGINT NOT NULL DEFAULT 0 CHECK (balance_cents >= 0),
  bill_credit_cents BIGINT NOT NULL DEFAULT 0 CHECK (bill_credit_cents >= 0)
);

-- The built-in mobile-money gateway: each payout, once per reference.
CREATE TABLE payouts (
  reference TEXT PRIMARY KEY,
  mobile TEXT NOT NULL,
  amount_cents BIGINT NOT NULL CHECK (amount_cents > 0),
  at BIGINT NOT NULL
);

-- Lines with a mobile-money wallet, as the subscriber directory knows them.
ALTER TABLE subscribers ADD COLUMN mobile_money INTEGER NOT NULL DEFAULT 0;

-- The prize draws, newest last: `open` while numbers are earned, `closed`
-- while it is drawn, then `drawn` with its winning numbers.
CREATE TABLE draws (
  id TEXT PRIMARY KEY,
  label TEXT NOT NULL,
  state TEXT NOT NULL CHECK (state IN ('open', 'closed', 'drawn')),
  opened_at BIGINT NOT NULL,
  drawn_at BIGINT,
  winning TEXT NOT NULL DEFAULT ''
);
-- One draw at most is open or being drawn.
CREATE UNIQUE INDEX draws_one_undrawn ON draws ((state = 'drawn')) WHERE state <> 'drawn';
CREATE INDEX draws_in_order ON draws (opened_at);

-- A player's draw points in a draw: `points` held (one number each),
-- `earned` in all, on `earned_day` last.
CREATE TABLE draw_entries (
  draw_id TEXT NOT NULL REFERENCES draws (id),
  user_id TEXT NOT NULL REFERENCES users (id),
  points INTEGER NOT NULL CHECK (points >= 0),
  earned INTEGER NOT NULL,
  earned_day TEXT NOT NULL,
  PRIMARY KEY (draw_id, user_id)
);

-- The numbers a player holds in a draw, distinct.
CREATE TABLE draw_numbers (
  draw_id TEXT NOT NULL REFERENCES draws (id),
  user_id TEXT NOT NULL REFERENCES users (id),
  number INTEGER NOT NULL,
  earned_at BIGINT NOT NULL,
  PRIMARY KEY (draw_id, user_id, number)
);

-- Prizes won, in rupees; `claim_id` once claimed.
CREATE TABLE draw_prizes (
  draw_id TEXT NOT NULL REFERENCES draws (id),
  user_id TEXT NOT NULL REFERENCES users (id),
  matches INTEGER NOT NULL,
  amount BIGINT NOT NULL CHECK (amount > 0),
  claim_id TEXT,
  PRIMARY KEY (draw_id, user_id)
);
CREATE INDEX draw_prizes_unclaimed ON draw_prizes (user_id) WHERE claim_id IS NULL;

-- Claims of prizes: by the claim read used (`path`), paid through
-- `channel`; `paying` while the gateway is asked, `manual` for a large
-- prize paid by hand.
CREATE TABLE prize_claims (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users (id),
  path TEXT NOT NULL CHECK (path IN ('reload', 'cash', 'large')),
  channel TEXT NOT NULL CHECK (channel IN ('reload', 'bill_credit', 'mobile_money', 'manual')),
  mobile TEXT NOT NULL,
  amount BIGINT NOT NULL,
  state TEXT NOT NULL CHECK (state IN ('paying', 'paid', 'manual', 'failed')),
  created_at BIGINT NOT NULL,
  settled_at BIGINT
);
CREATE INDEX prize_claims_of_user ON prize_claims (user_id, created_at);

-- Draw points are the numbers a player holds in the open draw.
ALTER TABLE users DROP COLUMN draw_points;
