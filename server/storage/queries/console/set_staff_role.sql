UPDATE staff SET role = $2 WHERE name = $1 AND disabled = 0
