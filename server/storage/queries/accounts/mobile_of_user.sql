SELECT mobile FROM users WHERE id = $1
