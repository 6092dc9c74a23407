-- Each accepted PIN makes the tokens issued before it invalid.
UPDATE users SET token_generation = token_generation + 1 WHERE id = $1
RETURNING id, mobile, name, location, blocked, best_score, best_at, token_generation
