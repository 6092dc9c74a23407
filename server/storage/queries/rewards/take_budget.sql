-- $2 MB of the day's budget, if that much is left.
UPDATE reward_budgets SET used_mb = used_mb + $2 WHERE day = $1 AND used_mb + $2 <= budget_mb
