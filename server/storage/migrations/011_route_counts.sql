-- Each hour's answers and errors by route, every node's added together, so
-- the console can chart errors over the last hours (the counters in memory
-- start again with each node).
CREATE TABLE route_counts (
  hour BIGINT NOT NULL,
  method TEXT NOT NULL,
  route TEXT NOT NULL,
  answers BIGINT NOT NULL,
  client_errors BIGINT NOT NULL,
  server_errors BIGINT NOT NULL,
  PRIMARY KEY (hour, method, route)
);
