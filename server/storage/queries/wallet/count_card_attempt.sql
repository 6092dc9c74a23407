-- One more card PIN tried by the player, unless the window's tries are
-- used up ($4): no row then. A window opened at or before $3 is over.
INSERT INTO card_attempts (user_id, window_start, attempts) VALUES ($1, $2, 1)
ON CONFLICT (user_id) DO UPDATE SET
  attempts = CASE WHEN card_attempts.window_start <= $3 THEN 1 ELSE card_attempts.attempts + 1 END,
  window_start = CASE WHEN card_attempts.window_start <= $3 THEN excluded.window_start ELSE card_attempts.window_start END
WHERE card_attempts.window_start <= $3 OR card_attempts.attempts < $4
