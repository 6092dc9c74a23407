INSERT INTO billing_entries (reference, mobile, kind, amount_cents, at) VALUES ($1, $2, $3, $4, $5)
