SELECT id, source, COALESCE(challenge_id, ''), COALESCE(play_session, ''), megabytes, reward_type, granted_at
FROM data_grants WHERE user_id = $1 ORDER BY id
