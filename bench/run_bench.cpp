// The whole program on a deck of many problems: examples/bent3.dat repeated
// 1,000 (or 10,000) times, run as a user runs it, with the report alone and
// with the results page and the data file.  The program runs as a child
// process; its processor time (user and system) is the benchmark's time,
// its own peak resident memory a counter, so that other work on the
// machine and the bench program's memory do not enter the figures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed at exit.
struct BenchDir {
  fs::path path;
  BenchDir() {
    std::string t = (fs::temp_directory_path() / "bent_run_bench_XXXXXX").string();
    if (mkdtemp(t.data()) == nullptr) std::abort();
    path = t;
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

BenchDir& bench_dir() {
  static BenchDir d;
  return d;
}

// The deck of `copies` copies of the example problem, written once.
fs::path deck_of(int copies) {
  const fs::path deck = bench_dir().path / ("bent3_x" + std::to_string(copies) + ".dat");
  if (!fs::exists(deck)) {
    std::ifstream in(BENT_EXAMPLES_DIR "/bent3.dat", std::ios::binary);
    const std::string one((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(deck, std::ios::binary);
    for (int k = 0; k < copies; ++k) out << one;
  }
  return deck;
}

struct ChildRun {
  double cpuSeconds = 0;
  double peakMiB = 0;
  int status = -1;
};

// The peak resident memory (VmHWM) of a stopped process, MiB.
double peak_of(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;  // kB
  return 0;
}

// Runs the program as a traced child, stopped once as it exits (its memory
// still there) to read its own peak resident memory: the peak getrusage
// reports would include this bench's own memory, which a child shares
// until it starts the program.
ChildRun run_program(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ChildRun r;
  const pid_t pid = fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY), out = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(out, 1);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage ru {};
  waitpid(pid, &status, 0);  // stopped at the start of the program
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  while (true) {
    if (wait4(pid, &status, 0, &ru) != pid) std::abort();
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    long signal = 0;
    if (WIFSTOPPED(status) && status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
      r.peakMiB = peak_of(pid);
    else if (WIFSTOPPED(status))
      signal = WSTOPSIG(status);
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(signal));
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.cpuSeconds = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                 static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
  return r;
}

// state.range(0): problems; state.range(1): 0 the report alone, 1 with the
// page, 2 with the data file, 3 with both.
void BM_ProgramRun(benchmark::State& state) {
  const int problems = static_cast<int>(state.range(0));
  const int which = static_cast<int>(state.range(1));
  const fs::path deck = deck_of(problems);
  const fs::path dir = bench_dir().path;
  double peak = 0, bytes = 0, cpu = 0;
  for (auto _ : state) {
    for (const char* f : {"run.rpt", "run.html", "run.json"}) fs::remove(dir / f);
    std::vector<std::string> args = {BENTDESIGN_EXE, deck.string(), (dir / "run.rpt").string()};
    if (which & 1) args.insert(args.end(), {"--html", (dir / "run.html").string()});
    if (which & 2) args.insert(args.end(), {"--json", (dir / "run.json").string()});
    const ChildRun r = run_program(args);
    if (r.status != 0) {
      state.SkipWithError("the program failed");
      return;
    }
    state.SetIterationTime(r.cpuSeconds);
    cpu = r.cpuSeconds;
    peak = std::max(peak, r.peakMiB);
    bytes = 0;
    for (const char* f : {"run.html", "run.json"})
      if (fs::exists(dir / f)) bytes += static_cast<double>(fs::file_size(dir / f));
  }
  state.counters["peak_MiB"] = peak;
  state.counters["companion_MB"] = bytes / 1e6;
  state.counters["ms_per_problem"] = cpu * 1e3 / static_cast<double>(problems);
}
BENCHMARK(BM_ProgramRun)
    ->ArgNames({"problems", "companions"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Args({1000, 3})
    ->Args({10000, 3})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
