SELECT size_mb FROM reward_rolls WHERE session_id = $1
