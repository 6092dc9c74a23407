-- A day's budget; never below what the day has given already (no row then).
INSERT INTO reward_budgets (day, budget_mb, used_mb) VALUES ($1, $2, 0)
ON CONFLICT (day) DO UPDATE SET budget_mb = excluded.budget_mb WHERE reward_budgets.used_mb <= excluded.budget_mb
