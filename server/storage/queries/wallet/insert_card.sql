INSERT INTO scratch_cards (pin_hash, serial, lives, issued_at) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING
