SELECT batch_id, lives, COUNT(*), COUNT(used_by), MIN(issued_at) FROM scratch_cards
GROUP BY batch_id, lives ORDER BY MIN(issued_at) DESC, batch_id LIMIT $1
