SELECT p.user_id, u.mobile, u.name, p.matches, p.amount, COALESCE(c.state, '') FROM draw_prizes p
JOIN users u ON u.id = p.user_id LEFT JOIN prize_claims c ON c.id = p.claim_id
WHERE p.draw_id = $1 ORDER BY p.amount DESC, p.user_id
