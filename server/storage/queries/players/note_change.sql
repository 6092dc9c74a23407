-- Written in the transaction that changed the player's row; every node
-- reads these to keep its board in memory.
INSERT INTO player_changes (user_id, changed_at) VALUES ($1, $2) RETURNING seq
