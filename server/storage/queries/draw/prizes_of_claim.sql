-- Newest first.
SELECT p.matches, p.amount FROM draw_prizes p JOIN draws d ON d.id = p.draw_id
WHERE p.claim_id = $1
ORDER BY d.opened_at DESC, d.id DESC
