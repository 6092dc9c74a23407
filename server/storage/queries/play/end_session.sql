UPDATE play_sessions SET ended_at = $1, kind = $2, score = $3 WHERE id = $4 AND ended_at IS NULL
