-- Every player, a page at a time in the order of their ids, so loading a
-- million never holds them all in one result.
SELECT id, mobile, name, location, blocked, best_score, best_at, token_generation FROM users
WHERE id > $1 ORDER BY id LIMIT $2
