SELECT COALESCE(MAX(seq), 0) FROM player_changes
