DELETE FROM player_changes WHERE changed_at < $1
