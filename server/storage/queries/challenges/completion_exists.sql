SELECT COUNT(*) FROM challenge_completions WHERE challenge_id = $1 AND user_id = $2
