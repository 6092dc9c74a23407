-- Ends, without a score, the player's open sessions but the newest $3, to
-- make room for one more: a player keeps at most the cap open, and a
-- session left open (a replay, a crash) never locks the player out.
UPDATE play_sessions SET ended_at = $1
WHERE id IN (SELECT id FROM play_sessions
             WHERE user_id = $2 AND ended_at IS NULL
             ORDER BY started_at DESC, id DESC
             LIMIT 1000000000 OFFSET $3)
