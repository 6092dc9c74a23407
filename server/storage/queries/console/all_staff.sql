SELECT name, role, password_hash, created_at, disabled FROM staff ORDER BY name
