UPDATE challenges SET type = $2, goal = $3, gifts = $4, gifts_left = $4, amount = $5, reward_type = $6
WHERE day = $1 AND day > $7
