UPDATE users SET blocked = $1 WHERE mobile = $2
RETURNING id, mobile, name, location, blocked, best_score, best_at, token_generation
