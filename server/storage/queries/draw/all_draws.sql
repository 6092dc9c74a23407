SELECT id, label, state, winning, opened_at FROM draws ORDER BY opened_at DESC, id DESC LIMIT $1
