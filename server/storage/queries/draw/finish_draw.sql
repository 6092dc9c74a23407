UPDATE draws SET state = 'drawn', winning = $2, drawn_at = $3 WHERE id = $1 AND state = 'closed'
