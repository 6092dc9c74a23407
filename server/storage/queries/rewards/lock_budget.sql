-- Every shard of the day, locked until commit; what each gave.
UPDATE reward_budgets SET budget_mb = budget_mb WHERE day = $1 RETURNING shard, used_mb
