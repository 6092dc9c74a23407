-- The day's shards, and how many have room for $2 MB.
SELECT COUNT(*), COALESCE(SUM(CASE WHEN used_mb + $2 <= budget_mb THEN 1 ELSE 0 END), 0)
FROM reward_budgets WHERE day = $1
