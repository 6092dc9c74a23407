-- $2 MB of the day's budget: from the player's shard ($3), or the next one
-- with room. No row when the shard chosen filled up meanwhile.
UPDATE reward_budgets SET used_mb = used_mb + $2
WHERE day = $1 AND used_mb + $2 <= budget_mb
  AND shard = (SELECT shard FROM reward_budgets WHERE day = $1 AND used_mb + $2 <= budget_mb
               ORDER BY (shard + 64 - $3) % 64, shard LIMIT 1)
