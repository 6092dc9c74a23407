-- No row when the player holds the number already.
INSERT INTO draw_numbers (draw_id, user_id, number, earned_at) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING
