-- An equal score keeps the earlier time: ties go to whoever reached it first.
UPDATE users SET best_score = $1, best_at = $2 WHERE id = $3 AND best_score < $1
RETURNING id, mobile, name, location, blocked, best_score, best_at, token_generation
