-- Large prizes waiting to be paid by hand.
SELECT c.id, c.mobile, c.amount, c.created_at FROM prize_claims c WHERE c.state = 'manual' ORDER BY c.created_at
