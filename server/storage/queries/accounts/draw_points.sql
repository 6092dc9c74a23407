SELECT draw_points FROM users WHERE id = $1
