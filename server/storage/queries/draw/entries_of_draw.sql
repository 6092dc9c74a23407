-- A draw's entries, each player's numbers together, for the console.
SELECT n.user_id, u.mobile, u.name, n.number FROM draw_numbers n JOIN users u ON u.id = n.user_id
WHERE n.draw_id = $1 ORDER BY n.user_id, n.number LIMIT $2
