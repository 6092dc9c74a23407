INSERT INTO play_sessions (id, user_id, started_at) VALUES ($1, $2, $3)
