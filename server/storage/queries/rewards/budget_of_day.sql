SELECT budget_mb, used_mb FROM reward_budgets WHERE day = $1
