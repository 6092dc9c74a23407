INSERT INTO data_grants (challenge_id, user_id, mobile, megabytes, reward_type, granted_at)
VALUES ($1, $2, $3, $4, $5, $6)
