SELECT seq, entry, play_session, draw_points, lives, amount_cents, reference, at FROM ledger
WHERE user_id = $1 ORDER BY seq
