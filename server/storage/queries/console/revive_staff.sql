UPDATE staff SET role = $2, password_hash = $3, created_at = $4, disabled = 0 WHERE name = $1 AND disabled = 1
