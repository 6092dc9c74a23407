SELECT hour, method, route, answers, client_errors, server_errors FROM route_counts WHERE hour >= $1 AND hour < $2
ORDER BY hour
