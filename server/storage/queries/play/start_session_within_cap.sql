-- A new session unless the player has $5 open ones started after $4.
INSERT INTO play_sessions (id, user_id, started_at)
SELECT CAST($1 AS TEXT), CAST($2 AS TEXT), CAST($3 AS BIGINT)
WHERE (SELECT COUNT(*) FROM play_sessions
       WHERE user_id = $2 AND ended_at IS NULL AND started_at > $4) < $5
