-- Once per reference: a repeat pays nothing.
INSERT INTO payouts (reference, mobile, amount_cents, at) VALUES ($1, $2, $3, $4) ON CONFLICT (reference) DO NOTHING
