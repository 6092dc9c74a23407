SELECT id, label, state, winning, opened_at FROM draws WHERE state <> 'drawn'
