/*
 * Walks the migrations in list order and applies each version not yet in schema_migrations, in one
 * transaction with the row that records it. A failure rolls both back and stops the later
 * versions.
 */
#include "server/storage/Migrations.h"

#include "server/storage/Clock.h"

namespace brisko {

void RunMigrations(Connection& connection) {
  for (const Migration& migration : AllMigrations()) {
    if (migration.dialect && *migration.dialect != connection.Dialect()) continue;
    connection.Begin();
    try {
      // Held until the transaction ends, so a second node waits here and then finds the version
      // recorded. It must come before the version is read.
      if (connection.Dialect() == SqlDialect::Postgres) {
        connection.Run("SELECT pg_advisory_xact_lock(7310421)", {}, [](const SqlRow&) {});
      }
      connection.RunScript("CREATE TABLE IF NOT EXISTS schema_migrations ("
                           " version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
      const bool applied =
          connection
              .QueryInt("SELECT version FROM schema_migrations WHERE version = $1", {std::int64_t{migration.version}})
              .has_value();
      if (!applied) {
        connection.RunScript(migration.script);
        connection.Run("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)",
                       {std::int64_t{migration.version}, NowMicros()});
      }
      connection.Commit();
    } catch (...) {
      connection.Rollback();
      throw;
    }
  }
}

}  // namespace brisko
