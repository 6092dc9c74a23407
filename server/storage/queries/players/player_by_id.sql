SELECT id, mobile, name, location, blocked, best_score, best_at, token_generation FROM users WHERE id = $1
