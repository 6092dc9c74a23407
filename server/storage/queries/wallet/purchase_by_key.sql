SELECT state, status, lives FROM purchases WHERE purchase_key = $1
