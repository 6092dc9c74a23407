-- A number's first accepted PIN; the name is the number until a nickname is set.
INSERT INTO users (id, mobile, name, location, is_prepaid, is_postpaid, created_at, token_generation)
VALUES ($1, $2, $2, $3, $4, $5, $6, 1)
RETURNING id, mobile, name, location, blocked, best_score, best_at, token_generation
