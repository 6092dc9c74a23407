// brisko-service: the game service (serve) and its operator commands (admin).
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/log/Log.h"
#include "engine/settings/SettingsFile.h"
#include "server/GameService.h"
#include "server/admin/AdminCommands.h"
#include "server/config/ServiceSettingsLoader.h"

// Parses the command line, loads the settings, and then either runs one admin command or starts
// the service and blocks until a stop signal. Values flow one way: the settings file comes first,
// and options that were given replace its entries. An exit code of 2 stands for a bad command
// line, settings file or listen address, and 1 for an exception while the service is built,
// started or run. An admin command supplies its own exit code.
int main(int argc, char** argv) {
  using namespace brisko;
  CLI::App app{"Brisko game service"};
  app.require_subcommand(1);
  std::string configFile;
  std::string db;
  std::string listen;
  std::string console;
  std::string web;
  app.add_option("--config", configFile,
                 "settings file (default: config/brisko.toml here, " BRISKO_INSTALLED_SETTINGS ", or the source tree's)")
      ->check(CLI::ExistingFile);
  app.add_option("--db", db, "sqlite:PATH or postgresql://... (default: the data folder's SQLite file)");
  auto* serve = app.add_subcommand("serve", "answer the game's calls over HTTP");
  serve->add_option("--listen", listen, "HOST:PORT (default: the settings' listen)");
  serve->add_option("--console", console,
                    "HOST:PORT or PORT (loopback) of the operator's console (default: the settings')");
  serve->add_option("--web", web, "serve this folder (the browser build) at /play/")->check(CLI::ExistingDirectory);
  auto* admin = app.add_subcommand("admin", "operator commands on the service's database");
  AdminRequest request;
  AddAdminCommands(*admin, request);
  // Options may also follow the sub-command.
  for (CLI::App* sub : {serve, admin}) {
    // Hands an option the sub-command doesn't know up to the app, so "serve --db X" works like
    // "--db X serve".
    sub->fallthrough();
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a request for help as a parse error too, with code 0 after printing the text.
    // That stays 0, and the library's various other codes become 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  if (configFile.empty()) {
    const auto found = DefaultSettingsFile(BRISKO_INSTALLED_SETTINGS);
    if (!std::filesystem::exists(found)) {
      std::cerr << "brisko-service: no settings file; looked for";
      for (const auto& candidate : SettingsFileCandidates(BRISKO_INSTALLED_SETTINGS)) std::cerr << " " << candidate;
      std::cerr << "; give one with --config\n";
      return 2;
    }
    configFile = found.string();
  }
  auto loaded = LoadServiceSettings(configFile);
  if (!loaded) {
    std::cerr << "brisko-service: " << loaded.error << "\n";
    return 2;
  }
  ServiceSettings settings = std::move(*loaded.settings);
  // Applied before the branch below because both sub-commands use the database; the options that
  // follow matter only to serve.
  if (!db.empty()) settings.db = db;

  if (admin->parsed()) return RunAdminCommand(request, settings, std::cout, std::cerr);

  if (!listen.empty()) settings.listen = listen;
  if (!console.empty()) settings.console.listen = console;
  if (!web.empty()) settings.webFolder = web;
  std::string host;
  std::uint16_t port = 0;
  // Checks the final value, whether it came from the option or the settings file, and fills `host`
  // and `port`.
  if (!ParseListenAddress(settings.listen, host, port)) {
    std::cerr << "brisko-service: --listen must be HOST:PORT\n";
    return 2;
  }
  try {
    // The settings are moved away here, so nothing below may read them.
    GameService service(std::move(settings), host, port);
    service.CatchStopSignals();
    service.Start();
    // The port is asked of the started service rather than taken from `port`. std::endl flushes
    // the line before the call that blocks.
    std::cout << "brisko-service listening on " << host << ":" << service.Port() << std::endl;
    // A port of 0 means there is nothing to announce.
    if (service.MetricsPort() != 0)
      std::cout << "brisko-service metrics on port " << service.MetricsPort() << std::endl;
    if (service.ConsolePort() != 0)
      std::cout << "brisko-service console on port " << service.ConsolePort() << std::endl;
    service.RunUntilSignalled();
  } catch (const std::exception& e) {
    std::cerr << "brisko-service: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
