UPDATE staff_sessions SET last_seen = $2 WHERE token_hash = $1
