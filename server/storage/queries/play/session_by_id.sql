SELECT id, user_id, started_at, ended_at, kind, score FROM play_sessions WHERE id = $1
