SELECT COUNT(*) FROM data_grants WHERE play_session = $1 AND source = 'reward'
