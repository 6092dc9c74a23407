-- A claim leaves `paying` once.
UPDATE prize_claims SET state = $2, settled_at = $3 WHERE id = $1 AND state = 'paying'
