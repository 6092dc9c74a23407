UPDATE reward_rolls SET size_mb = $2 WHERE session_id = $1
