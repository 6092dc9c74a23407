DELETE FROM draw_numbers
WHERE draw_id = $1 AND user_id = $2
  AND number IN (SELECT number FROM draw_numbers WHERE draw_id = $1 AND user_id = $2
                 ORDER BY earned_at DESC, number DESC LIMIT $3)
RETURNING number
