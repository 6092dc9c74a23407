SELECT COUNT(*) FROM users WHERE name_key = $1 AND id <> $2
