-- A row of the wallet ledger, in the transaction of its effect.
INSERT INTO ledger (user_id, entry, play_session, draw_points, lives, amount_cents, reference, at)
VALUES ($1, $2, NULLIF($3, ''), $4, $5, $6, $7, $8)
