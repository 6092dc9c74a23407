-- Access tokens stay valid until the player's next accepted PIN, which
-- raises the generation the tokens carry.
ALTER TABLE users ADD COLUMN token_generation BIGINT NOT NULL DEFAULT 0;

-- The login limit of a number lives in the number's PIN row, so one
-- statement checks and counts a login.
ALTER TABLE pins ADD COLUMN window_start BIGINT NOT NULL DEFAULT 0;
ALTER TABLE pins ADD COLUMN window_logins INTEGER NOT NULL DEFAULT 0;
DROP TABLE login_attempts;

-- A player's open sessions, counted at each start of play.
CREATE INDEX play_sessions_open ON play_sessions (user_id, started_at) WHERE ended_at IS NULL;
