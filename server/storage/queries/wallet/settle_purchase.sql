-- A purchase moves on from state $2 once: charging to done, refused or
-- refunding, refunding to refused.
UPDATE purchases SET state = $3, status = $4, lives = $5, settled_at = $6
WHERE purchase_key = $1 AND state = $2
