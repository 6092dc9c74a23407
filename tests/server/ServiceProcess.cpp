/*
 * Starts the service as a child process and learns its port from the first line it prints. The
 * constructor returns once that line has been read, or throws if it holds no port. Signal both
 * sends a signal and collects the child's exit status, and the destructor uses it to kill a child
 * not yet collected, which a positive mPid marks.
 */
#include "ServiceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace brisko::testing {

ServiceProcess::ServiceProcess(const std::filesystem::path& dir, const std::string& dbUrl,
                               const std::vector<std::string>& extra, int openFiles,
                               const std::vector<std::string>& serveExtra) {
  std::vector<std::string> args = {"brisko-service", "--config", BRISKO_CONFIG_FILE, "--db", dbUrl};
  args.insert(args.end(), extra.begin(), extra.end());
  for (const char* arg : {"serve", "--listen", "127.0.0.1:0"}) args.emplace_back(arg);
  args.insert(args.end(), serveExtra.begin(), serveExtra.end());
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  mPid = fork();
  if (mPid == 0) {
    // The child leaves through _exit so that it does not run the exit handlers or flush the
    // buffers it copied from the test process.
    if (chdir(dir.c_str()) != 0) _exit(120);
    if (openFiles > 0) {
      const rlimit limit{static_cast<rlim_t>(openFiles), static_cast<rlim_t>(openFiles)};
      if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(121);
    }
    dup2(out[1], 1);
    const int err = open("service.log", O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(err, 2);
    close(out[0]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(BRISKO_SERVICE_EXE, argv.data());
    _exit(127);
  }
  // While the parent held this end open, a child that died early would not show as end of file,
  // and the loop below would sit out its 20 seconds.
  close(out[1]);
  // The service prints its address once it listens.
  std::string line;
  pollfd wait{out[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 20000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  std::smatch match;
  if (!std::regex_search(line, match, std::regex(":([0-9]+)$"))) throw std::runtime_error("no port: " + line);
  port = static_cast<std::uint16_t>(std::stoi(match[1]));
}

ServiceProcess::~ServiceProcess() {
  if (mPid > 0) Signal(SIGKILL);
}

double ServiceProcess::CpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(mPid) + "/stat");
  // The last ")" is sought because a command name may contain one itself.
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // After the command name in parentheses: fields 3 on; utime and stime are 14 and 15.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// To be called once per process: afterwards mPid is -1, which kill takes to mean every process it
// may signal.
int ServiceProcess::Signal(int signal) {
  kill(mPid, signal);
  int status = 0;
  waitpid(mPid, &status, 0);
  mPid = -1;
  return status;
}

}  // namespace brisko::testing
