SELECT winning FROM draws WHERE state = 'drawn' AND opened_at < $1 ORDER BY opened_at DESC, id DESC LIMIT 1
