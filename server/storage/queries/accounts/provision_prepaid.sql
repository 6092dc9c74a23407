-- Dev mode: an unknown number becomes a prepaid line at its first login.
INSERT INTO subscribers (mobile, line_type, corporate, location, created_at)
VALUES ($1, 'prepaid', 0, '', $2)
ON CONFLICT (mobile) DO NOTHING
