INSERT INTO challenges (id, day, type, goal, gifts, gifts_left, amount, reward_type, created_at)
VALUES ($1, $2, $3, $4, $5, $5, $6, $7, $8)
