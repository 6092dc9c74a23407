-- Draw points are the numbers held in the open draw.
SELECT e.points FROM draw_entries e JOIN draws d ON d.id = e.draw_id WHERE d.state = 'open' AND e.user_id = $1
