-- A wrong PIN costs one try; never below none.
UPDATE pins SET tries_left = tries_left - 1
WHERE mobile = $1 AND spent = 0 AND expires_at > $2 AND tries_left > 0
