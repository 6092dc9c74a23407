-- Every unclaimed prize of the player goes to claim $2; a claim racing
-- this one finds none left.
UPDATE draw_prizes SET claim_id = $2 WHERE user_id = $1 AND claim_id IS NULL RETURNING amount
