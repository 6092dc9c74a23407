SELECT id, user_id, started_at, ended_at, kind, score FROM play_sessions WHERE user_id = $1
ORDER BY started_at DESC, id DESC LIMIT $2
