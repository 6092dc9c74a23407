SELECT mobile_money FROM subscribers WHERE mobile = $1
