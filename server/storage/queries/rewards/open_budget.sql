-- A shard of the day's budget, unless the day has it already.
INSERT INTO reward_budgets (day, shard, budget_mb, used_mb) VALUES ($1, $2, $3, 0) ON CONFLICT (day, shard) DO NOTHING
