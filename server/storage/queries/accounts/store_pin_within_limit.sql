-- A new PIN for the number, replacing the last, unless the number used up
-- its logins: $6 (window start) opens a new window when the stored one is
-- older; within a window at most $7 logins. One statement, so parallel
-- logins of one number wait for each other's row and cannot both pass.
-- Changes no row when the number is over its limit.
INSERT INTO pins (mobile, pin_hash, expires_at, tries_left, spent, window_start, window_logins)
VALUES ($1, $2, $3, $4, 0, $5, 1)
ON CONFLICT (mobile) DO UPDATE SET
  pin_hash = excluded.pin_hash,
  expires_at = excluded.expires_at,
  tries_left = excluded.tries_left,
  spent = 0,
  window_logins = CASE WHEN pins.window_start <= $6 THEN 1 ELSE pins.window_logins + 1 END,
  window_start = CASE WHEN pins.window_start <= $6 THEN excluded.window_start ELSE pins.window_start END
WHERE pins.window_start <= $6 OR pins.window_logins < $7
