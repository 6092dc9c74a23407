INSERT INTO challenge_completions (challenge_id, user_id, play_session, score, completed_at)
VALUES ($1, $2, $3, $4, $5)
