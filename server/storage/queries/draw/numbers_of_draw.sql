SELECT user_id, number FROM draw_numbers WHERE draw_id = $1 ORDER BY user_id
