SELECT balance_cents, bill_credit_cents FROM billing_accounts WHERE mobile = $1
