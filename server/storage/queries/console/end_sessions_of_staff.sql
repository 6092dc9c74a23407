DELETE FROM staff_sessions WHERE staff_name = $1
