UPDATE reward_days SET grants = grants + 1 WHERE user_id = $1 AND day = $2
