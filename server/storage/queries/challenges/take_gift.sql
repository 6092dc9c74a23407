UPDATE challenges SET gifts_left = gifts_left - 1 WHERE id = $1 AND gifts_left > 0
