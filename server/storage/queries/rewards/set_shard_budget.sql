UPDATE reward_budgets SET budget_mb = $3 WHERE day = $1 AND shard = $2
