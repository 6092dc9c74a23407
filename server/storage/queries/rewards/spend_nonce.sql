-- Good once and until it expires; the checks are in the statement, so two
-- redeems of one nonce cannot both spend it.
UPDATE reward_nonces SET spent = 1 WHERE play_session = $1 AND nonce = $2 AND spent = 0 AND expires_at > $3
