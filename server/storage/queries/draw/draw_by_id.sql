SELECT id, label, state, winning, opened_at FROM draws WHERE id = $1
