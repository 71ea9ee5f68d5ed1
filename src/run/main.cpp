// bentdesign: analysis and design of reinforced-concrete multi-column bridge
// bents.  Asks for the input deck and the report file (or takes both from
// the command line), then reads and reports every problem of the deck.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "store/store.hpp"
#include "io/cards.hpp"
#include "run/run_loop.hpp"
#include "io/report.hpp"
#include "run/dialogue.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << bent::usage_text();
    return 0;
  }
  if (!args.empty() && args.size() != 2) {
    std::cerr << bent::usage_text();
    return 2;
  }

  auto store = std::make_unique<bent::Store>();
  store->INUNIT = 5;
  store->IOUNIT = 6;

  bent::RunFiles files;
  int status = 0;
  if (!bent::open_run_files(std::cin, std::cout, std::cerr, args, files, status)) return status;

  bent::RunStamp stamp = bent::run_stamp_now();
  {
    bent::Report rep(files.report, files.reportName);
    bent::CardInput cards(files.input, files.inputName);
    status = bent::run_problems(*store, rep, cards, stamp.RUNDATE, stamp.RUNTIME, std::cerr);
  }
  std::fclose(files.input);
  if (std::fclose(files.report) != 0 && status == 0) {
    std::cerr << "bentdesign: cannot finish report file \"" << bent::visible_text(files.reportName)
              << "\": " << std::strerror(errno) << "\n";
    status = 1;
  }
  return status;
}
