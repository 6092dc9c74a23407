-- The player's oldest claim still being paid: it is paid before any other.
SELECT id, path, channel, mobile, amount, state FROM prize_claims
WHERE user_id = $1 AND state = 'paying' ORDER BY created_at, id LIMIT 1
