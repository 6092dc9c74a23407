SELECT (granted_at - $1) / $2, SUM(megabytes) FROM data_grants WHERE granted_at >= $1 AND granted_at < $3 GROUP BY 1
