-- For admin draw show: players with numbers, numbers held, prizes, their
-- worth, and the worth claimed.
SELECT (SELECT COUNT(*) FROM draw_entries WHERE draw_id = $1),
       (SELECT COUNT(*) FROM draw_numbers WHERE draw_id = $1),
       (SELECT COUNT(*) FROM draw_prizes WHERE draw_id = $1),
       (SELECT COALESCE(SUM(amount), 0) FROM draw_prizes WHERE draw_id = $1),
       (SELECT COALESCE(SUM(amount), 0) FROM draw_prizes WHERE draw_id = $1 AND claim_id IS NOT NULL)
