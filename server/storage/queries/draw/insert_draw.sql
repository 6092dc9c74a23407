INSERT INTO draws (id, label, state, opened_at) VALUES ($1, $2, 'open', $3)
