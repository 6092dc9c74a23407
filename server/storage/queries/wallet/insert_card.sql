INSERT INTO scratch_cards (pin_hash, serial, lives, issued_at, batch_id) VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING
