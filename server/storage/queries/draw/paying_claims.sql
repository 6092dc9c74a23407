-- Claims made before $1 and still being paid, oldest first.
SELECT id, path, channel, mobile, amount, state, user_id FROM prize_claims
WHERE state = 'paying' AND created_at < $1 ORDER BY created_at, id
