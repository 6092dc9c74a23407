SELECT id, day, type, goal, gifts, gifts_left, amount, reward_type FROM challenges WHERE day = $1
