-- The usual end: the caller's open session, started at or before $6 (long
-- enough ago for the score).
UPDATE play_sessions SET ended_at = $1, kind = $2, score = $3
WHERE id = $4 AND user_id = $5 AND ended_at IS NULL AND started_at <= $6
