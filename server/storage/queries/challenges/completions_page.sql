-- Blocked players are left off the board.
SELECT u.name, u.mobile, u.location, c.completed_at
FROM challenge_completions c JOIN users u ON u.id = c.user_id
WHERE c.challenge_id = $1 AND u.blocked = 0
ORDER BY c.completed_at, c.user_id
LIMIT $2 OFFSET $3
