INSERT INTO subscribers (mobile, line_type, corporate, location, created_at) VALUES ($1, $2, $3, $4, $5)
ON CONFLICT (mobile) DO UPDATE SET
  line_type = excluded.line_type, corporate = excluded.corporate, location = excluded.location
