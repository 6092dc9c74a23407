SELECT line_type FROM subscribers WHERE mobile = $1
