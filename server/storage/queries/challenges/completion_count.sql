SELECT COUNT(*) FROM challenge_completions c JOIN users u ON u.id = c.user_id
WHERE c.challenge_id = $1 AND u.blocked = 0
