UPDATE users SET best_ar_score = $1 WHERE id = $2 AND best_ar_score < $1
