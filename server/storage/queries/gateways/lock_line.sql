-- The line's account, made when missing and locked until commit: every
-- billing step of one line runs after the one before it, on any writer.
INSERT INTO billing_accounts (mobile) VALUES ($1)
ON CONFLICT (mobile) DO UPDATE SET balance_cents = billing_accounts.balance_cents
RETURNING balance_cents
