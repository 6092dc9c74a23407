SELECT mobile, line_type, corporate, location FROM subscribers WHERE mobile = $1
