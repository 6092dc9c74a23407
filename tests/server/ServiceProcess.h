#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brisko::testing {

// `brisko-service serve` as its own process, working in a folder of its
// own, on a free port of the loopback.
class ServiceProcess {
 public:
  // Waits until it prints its address; `extra` goes before "serve" and
  // `serveExtra` after it. With `openFiles`, the process may open no more
  // files than that.
  ServiceProcess(const std::filesystem::path& dir, const std::string& dbUrl, const std::vector<std::string>& extra = {},
                 int openFiles = 0, const std::vector<std::string>& serveExtra = {});
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  // Sends a signal and waits for the process; its exit status.
  int Signal(int signal);
  // Seconds of processor time the process has used.
  [[nodiscard]] double CpuSeconds() const;

  std::uint16_t port = 0;

 private:
  pid_t mPid = -1;
};

}  // namespace brisko::testing
