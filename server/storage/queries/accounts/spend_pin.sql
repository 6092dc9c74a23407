-- The right PIN, still good: spent at once, so it is good once. The checks
-- are in the statement itself, so a try spent in parallel counts.
UPDATE pins SET spent = 1
WHERE mobile = $1 AND pin_hash = $2 AND spent = 0 AND expires_at > $3 AND tries_left > 0
