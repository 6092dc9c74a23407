-- Claims still being paid, oldest first, for the claim recovery.
CREATE INDEX prize_claims_paying ON prize_claims (state, created_at);

-- The one roll of each play session's reward: a repeat of the redeem,
-- with a fresh nonce or none, is answered with the same outcome.
CREATE TABLE reward_rolls (
  session_id TEXT PRIMARY KEY REFERENCES play_sessions (id),
  size_mb BIGINT NOT NULL DEFAULT 0,
  rolled_at BIGINT NOT NULL
);
