SELECT nonce, expires_at, spent FROM reward_nonces WHERE play_session = $1
