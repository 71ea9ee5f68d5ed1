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
#include "companion/companions.hpp"
#include "io/report.hpp"
#include "run/dialogue.hpp"
#include "run/explain.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << bent::usage_text();
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << bent::version_text();
    return 0;
  }
  if (args.size() == 2 && args[0] == "--explain") return bent::explain_deck(args[1], std::cout, std::cerr);
  std::vector<std::string> names;
  bent::CompanionNames comp;
  std::string why;
  if (!bent::parse_arguments(args, names, comp, why)) {
    std::cerr << "bentdesign: " << why << "; try bentdesign --help\n";
    return 2;
  }
  if (!names.empty() && !bent::check_companion_names(names[0], names[1], comp, std::cerr)) return 1;

  auto store = std::make_unique<bent::Store>();
  store->INUNIT = 5;
  store->IOUNIT = 6;

  bent::RunFiles files;
  int status = 0;
  if (!bent::open_run_files(std::cin, std::cout, std::cerr, names, files, status)) return status;

  bent::RunStamp stamp = bent::run_stamp_now();
  const bool companions = !comp.page.empty() || !comp.data.empty();
  bent::Companions watch(*store, !comp.page.empty(), !comp.data.empty(), files.inputName, stamp.RUNDATE,
                         stamp.RUNTIME);
  {
    bent::Report rep(files.report, files.reportName);
    if (companions) rep.watch(&watch);
    bent::CardInput cards(files.input, files.inputName);
    status = bent::run_problems(*store, rep, cards, stamp.RUNDATE, stamp.RUNTIME, std::cerr,
                                companions ? &watch : nullptr);
  }
  std::fclose(files.input);
  if (std::fclose(files.report) != 0 && status == 0) {
    std::cerr << "bentdesign: cannot finish report file \"" << bent::visible_text(files.reportName)
              << "\": " << std::strerror(errno) << "\n";
    status = 1;
  }
  // The companions follow the complete report; one that cannot be written
  // fails the run but leaves the report as it is.
  if (!comp.page.empty() && !bent::write_companion(comp.page, watch.page_text(), "page", std::cerr)) status = 1;
  if (!comp.data.empty() && !bent::write_companion(comp.data, watch.data_text(), "data", std::cerr)) status = 1;
  return status;
}
