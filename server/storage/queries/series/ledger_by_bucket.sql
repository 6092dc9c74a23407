SELECT (at - $1) / $2, entry, COUNT(*), SUM(amount_cents) FROM ledger WHERE at >= $1 AND at < $3 GROUP BY 1, 2
