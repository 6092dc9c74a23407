-- Never below none: of two revives racing for one point, one spends it.
UPDATE draw_entries SET points = points - $3
WHERE draw_id = $1 AND user_id = $2 AND points >= $3
  AND EXISTS (SELECT 1 FROM draws WHERE id = $1 AND state = 'open')
