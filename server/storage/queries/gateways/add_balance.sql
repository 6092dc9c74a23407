UPDATE billing_accounts SET balance_cents = balance_cents + $2 WHERE mobile = $1 RETURNING balance_cents
