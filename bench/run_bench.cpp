// The whole program on a deck of many problems: examples/bent3.dat repeated
// 1,000 (or 10,000) times, run as a user runs it, with the report alone and
// with the results page and the data file.  The program runs as a child
// process; its processor time (user and system) is the benchmark's time,
// its peak resident memory a counter, so that other work on the machine
// and the bench program's own memory do not enter the figures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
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

extern char** environ;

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

ChildRun run_program(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ChildRun r;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&fa);
  int status = 0;
  struct rusage ru {};
  if (wait4(pid, &status, 0, &ru) != pid) std::abort();
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.cpuSeconds = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                 static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
  r.peakMiB = static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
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
