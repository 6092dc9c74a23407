SELECT id FROM draws WHERE state = 'open'
