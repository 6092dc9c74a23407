UPDATE draw_prizes SET claim_id = NULL WHERE claim_id = $1
