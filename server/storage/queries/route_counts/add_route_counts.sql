INSERT INTO route_counts (hour, method, route, answers, client_errors, server_errors) VALUES ($1, $2, $3, $4, $5, $6)
ON CONFLICT (hour, method, route) DO UPDATE SET answers = route_counts.answers + excluded.answers,
  client_errors = route_counts.client_errors + excluded.client_errors,
  server_errors = route_counts.server_errors + excluded.server_errors
