-- No number is earned or spent in the draw from now on.
UPDATE draws SET state = 'closed' WHERE id = $1 AND state = 'open'
