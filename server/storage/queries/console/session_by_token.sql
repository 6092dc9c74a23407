SELECT s.staff_name, st.role, s.last_seen FROM staff_sessions s JOIN staff st ON st.name = s.staff_name
WHERE s.token_hash = $1 AND st.disabled = 0
