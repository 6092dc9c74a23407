-- A row of the data-bundle ledger, read by the operator's provisioning:
-- the gift of a challenge ($2) or the reward of a play session ($3).
INSERT INTO data_grants (source, challenge_id, play_session, user_id, mobile, megabytes, reward_type, granted_at)
VALUES ($1, NULLIF($2, ''), NULLIF($3, ''), $4, $5, $6, $7, $8)
