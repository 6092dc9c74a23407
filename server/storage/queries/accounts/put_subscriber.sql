INSERT INTO subscribers (mobile, line_type, corporate, location, created_at, mobile_money) VALUES ($1, $2, $3, $4, $5, $6)
ON CONFLICT (mobile) DO UPDATE SET
  line_type = excluded.line_type, corporate = excluded.corporate, location = excluded.location,
  mobile_money = excluded.mobile_money
