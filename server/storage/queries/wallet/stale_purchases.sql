-- Purchases left charging since before $1 (their request is long gone),
-- and refunds left unfinished since before $2.
SELECT purchase_key, mobile, state FROM purchases
WHERE (state = 'charging' AND created_at < $1) OR (state = 'refunding' AND created_at < $2)
