UPDATE billing_accounts SET bill_credit_cents = bill_credit_cents + $2 WHERE mobile = $1
