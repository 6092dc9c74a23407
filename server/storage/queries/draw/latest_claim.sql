SELECT id, path, channel, mobile, amount, state FROM prize_claims
WHERE user_id = $1 ORDER BY created_at DESC, id DESC LIMIT 1
