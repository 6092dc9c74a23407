-- Rows and money of each kind of ledger entry, for the metrics scrape.
SELECT entry, COUNT(*), COALESCE(SUM(ABS(amount_cents)), 0) FROM ledger GROUP BY entry
