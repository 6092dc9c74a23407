UPDATE staff SET disabled = 1 WHERE name = $1 AND disabled = 0
