SELECT id, at, staff_name, action, target, before_json, after_json, address, outcome FROM audit_log
ORDER BY at DESC, id DESC LIMIT $1
