-- Never below nothing.
UPDATE billing_accounts SET balance_cents = balance_cents - $2 WHERE mobile = $1 AND balance_cents >= $2
