SELECT (started_at - $1) / $2, COUNT(*), COUNT(DISTINCT user_id) FROM play_sessions
WHERE started_at >= $1 AND started_at < $3 GROUP BY 1
