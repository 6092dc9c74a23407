INSERT INTO draw_prizes (draw_id, user_id, matches, amount) VALUES ($1, $2, $3, $4)
