INSERT INTO audit_log (id, at, staff_name, action, target, before_json, after_json, address, outcome)
VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)
