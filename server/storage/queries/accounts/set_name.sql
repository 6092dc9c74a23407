UPDATE users SET name = $1, name_key = $2 WHERE id = $3
RETURNING id, mobile, name, location, blocked, best_score, best_at, token_generation
