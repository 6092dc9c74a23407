-- The first request of a purchase key makes its row; a repeat (a double
-- tap, on any writer) changes nothing and reads the row instead.
INSERT INTO purchases (purchase_key, user_id, play_session, means, mobile, amount_cents, lives, state, status,
                       created_at, settled_at)
VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)
ON CONFLICT (purchase_key) DO NOTHING
