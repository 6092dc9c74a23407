-- The player's row as it is now, with the number of the change; a player
-- changed several times comes once per change.
SELECT c.seq, u.id, u.mobile, u.name, u.location, u.blocked, u.best_score, u.best_at, u.token_generation
FROM player_changes c JOIN users u ON u.id = c.user_id
WHERE c.seq > $1
ORDER BY c.seq
