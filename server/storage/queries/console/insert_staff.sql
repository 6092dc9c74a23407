INSERT INTO staff (name, role, password_hash, created_at, disabled) VALUES ($1, $2, $3, $4, 0)
