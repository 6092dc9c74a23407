INSERT INTO prize_claims (id, user_id, path, channel, mobile, amount, state, created_at)
VALUES ($1, $2, $3, $4, $5, $6, $7, $8)
