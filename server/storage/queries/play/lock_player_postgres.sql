-- PostgreSQL: starts of one player wait for each other, so the count of
-- open sessions that follows is exact (SQLite has a single writer).
SELECT 1 FROM users WHERE id = $1 FOR UPDATE
