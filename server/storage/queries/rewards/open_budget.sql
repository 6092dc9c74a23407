-- The day's budget from the setting, unless it has one already.
INSERT INTO reward_budgets (day, budget_mb, used_mb) VALUES ($1, $2, 0) ON CONFLICT (day) DO NOTHING
