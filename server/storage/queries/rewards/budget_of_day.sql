SELECT COALESCE(SUM(budget_mb), 0), COALESCE(SUM(used_mb), 0), COUNT(*) FROM reward_budgets WHERE day = $1
