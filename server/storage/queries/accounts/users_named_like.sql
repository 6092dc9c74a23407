SELECT id, mobile, name, location, is_prepaid, is_postpaid, blocked, best_score, best_at, best_ar_score,
       token_generation
FROM users WHERE lower(name) LIKE $1 ESCAPE '\' ORDER BY name, id LIMIT $2
