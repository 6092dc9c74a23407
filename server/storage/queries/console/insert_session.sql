INSERT INTO staff_sessions (token_hash, staff_name, created_at, last_seen, address) VALUES ($1, $2, $3, $3, $4)
