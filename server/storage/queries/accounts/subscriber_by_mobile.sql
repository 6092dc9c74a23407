SELECT mobile, line_type, corporate, location, mobile_money FROM subscribers WHERE mobile = $1
