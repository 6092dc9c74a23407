-- The session's one roll; no row when it was rolled before.
INSERT INTO reward_rolls (session_id, size_mb, rolled_at) VALUES ($1, 0, $2) ON CONFLICT (session_id) DO NOTHING
