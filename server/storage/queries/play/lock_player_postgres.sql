-- PostgreSQL: starts of one player wait for each other, so the open
-- sessions counted next are all there are (SQLite has a single writer).
SELECT 1 FROM users WHERE id = $1 FOR UPDATE
