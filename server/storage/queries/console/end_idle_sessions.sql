DELETE FROM staff_sessions WHERE last_seen < $1
