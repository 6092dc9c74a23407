-- A fresh nonce for the session; it replaces the one outstanding.
INSERT INTO reward_nonces (play_session, nonce, expires_at, spent) VALUES ($1, $2, $3, 0)
ON CONFLICT (play_session) DO UPDATE SET nonce = excluded.nonce, expires_at = excluded.expires_at, spent = 0
