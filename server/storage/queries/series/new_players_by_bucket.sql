SELECT (created_at - $1) / $2, COUNT(*) FROM users WHERE created_at >= $1 AND created_at < $3 GROUP BY 1
