SELECT nonce, expires_at FROM reward_nonces WHERE play_session = $1
