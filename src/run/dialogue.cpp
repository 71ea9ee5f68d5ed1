/*
 * Sets up a run's files. parse_arguments splits the command line into the deck and report names
 * and the optional page and data names. open_run_files takes those two names, or asks for them on
 * the console, then opens the deck and creates the report, asking before it replaces an existing
 * report. check_companion_names runs before any file is opened, and write_companion writes each
 * companion after the report is complete. Failures write a "bentdesign: " line on err and give
 * status 1; the end of console input and a declined replacement stop the run with status 0.
 */
#include "run/dialogue.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <system_error>

#include "io/cards.hpp"
#include "io/fields.hpp"

namespace bent {

namespace fs = std::filesystem;

namespace {

// Only spaces count as blank, so an empty name is blank but a name holding a tab is not.
bool blank(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

// Every message that names a file quotes it through visible_text.
std::string in_quotes(const std::string& name) {
  std::string text(1, '"');
  text += visible_text(name);
  text += '"';
  return text;
}

// Reads one line; false at the end of the input.
bool read_line(std::istream& in, std::string& line) {
  // Cleared first so that a caller that ignores the result, as the Y/N question does, sees an
  // empty line at the end of input.
  line.clear();
  return static_cast<bool>(std::getline(in, line));
}

// Asks for one file name.  False at the end of the console input (status
// 0), or when the name is longer than the dialogue takes (status 1, the
// reason on err).
bool ask_name(std::istream& in, std::ostream& out, std::ostream& err, const char* prompt_layout, std::string& name,
              int& status) {
  out << format_record(prompt_layout) << std::flush;
  std::string line;
  if (!read_line(in, line)) return false;
  // Trailing blanks and a carriage return are stripped before the length check, so "deck.dat   "
  // counts as 8 characters.
  name = dialogue_name(line);
  // A 36-character name stops the run with status 1; it is never cut to fit.
  if (name.size() > static_cast<size_t>(kNameLength)) {
    out << "\n";
    err << "bentdesign: the name typed has " << name.size() << " characters; the dialogue takes names of at most "
        << kNameLength << " (longer names can be given as arguments: bentdesign INPUT REPORT)\n";
    status = 1;
    return false;
  }
  return true;
}

bool is_folder(const std::string& name) {
  std::error_code ec;
  // The error_code form does not throw: a path that cannot be examined counts as no folder, and
  // the open that follows reports the system's reason.
  return fs::is_directory(fs::path(name), ec);
}

std::FILE* open_file(const std::string& name, const char* mode) {
  // A name with an embedded NUL would reach fopen cut short at the NUL; setting EINVAL gives
  // callers' strerror(errno) messages a reason.
  if (name.find('\0') != std::string::npos) {
    errno = EINVAL;
    return nullptr;
  }
  return std::fopen(name.c_str(), mode);
}

}  // namespace

std::string dialogue_name(std::string line) {
  // Example: "deck.dat  \r" becomes "deck.dat"; an all-blank line gives npos and so an empty name.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t end = line.find_last_not_of(' ');
  line.resize(end == std::string::npos ? 0 : end + 1);
  return line;
}

bool open_run_files(std::istream& in, std::ostream& out, std::ostream& err, const std::vector<std::string>& names,
           RunFiles& files, int& status) {
  status = 0;
  // Cleared so that a false return never leaves handles or names from an earlier call.
  files = RunFiles{};
  if (names.size() >= 2) {
    files.inputName = names[0];
    files.reportName = names[1];
  } else {
    // The end of the console input stops the run without a word.
    if (!ask_name(in, out, err, "(' ','ENTER INPUT FILE NAME:',$)", files.inputName, status)) return false;
    // Checked before the second prompt, so an empty first answer ends the dialogue at once.
    if (blank(files.inputName)) {
      out << "\n";
      err << "bentdesign: no input file name given\n";
      status = 1;
      return false;
    }
    if (!ask_name(in, out, err, "(' ','ENTER OUTPUT FILE NAME:',$)", files.reportName, status)) return false;
  }
  // Repeats the check for names given as arguments, which parse_arguments accepts even when blank.
  if (blank(files.inputName)) {
    err << "bentdesign: no input file name given\n";
    status = 1;
    return false;
  }
  if (blank(files.reportName)) {
    // The line end closes a dialogue prompt; a command-line run writes nothing on out.
    if (names.empty()) out << "\n";
    err << "bentdesign: no output (report) file name given\n";
    status = 1;
    return false;
  }

  // The input deck must exist and be readable.
  if (is_folder(files.inputName)) {
    err << "bentdesign: cannot open input file " << in_quotes(files.inputName) << ": it is a folder\n";
    status = 1;
    return false;
  }
  files.input = open_file(files.inputName, "rb");
  if (files.input == nullptr) {
    err << "bentdesign: cannot open input file " << in_quotes(files.inputName) << ": " << std::strerror(errno) << "\n";
    status = 1;
    return false;
  }
  // From here the input is open, so every failure closes it and clears the pointer before
  // returning false.
  auto give_up = [&](const std::string& why) {
    err << "bentdesign: " << why << "\n";
    std::fclose(files.input);
    files.input = nullptr;
    status = 1;
    return false;
  };

  if (is_folder(files.reportName)) {
    return give_up("cannot create report file " + in_quotes(files.reportName) + ": it is a folder");
  }
  std::error_code ec;
  // An error while checking counts as no file: no question is asked, and the open below decides.
  bool exists = fs::exists(fs::path(files.reportName), ec);
  if (exists) {
    // Replacing the input deck by its own report would destroy the deck.
    std::error_code same_ec;
    // equivalent compares the files themselves, so another spelling of the deck's path or a link
    // to the deck is caught before "wb" would truncate it.
    if (fs::equivalent(fs::path(files.inputName), fs::path(files.reportName), same_ec)) {
      return give_up("the report file " + in_quotes(files.reportName) +
                     " is the input file; give the report another name");
    }
    out << format_record("(' ','OUTPUT FILE ALREADY EXISTS. ',' DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) ')")
        << "\n"
        << std::flush;
    std::string answer;
    read_line(in, answer);
    // Only the first character counts: "yes" and "Y" replace the file; an empty answer, including
    // the end of input, keeps it, and status stays 0.
    if (answer.empty() || (answer[0] != 'Y' && answer[0] != 'y')) {
      out << format_record("(' ','EXITING PROGRAM')") << "\n" << std::flush;
      std::fclose(files.input);
      files.input = nullptr;
      return false;
    }
  }
  files.report = open_file(files.reportName, "wb");
  if (files.report == nullptr) {
    return give_up("cannot create report file " + in_quotes(files.reportName) + ": " + std::strerror(errno));
  }
  return true;
}

bool parse_arguments(const std::vector<std::string>& args, std::vector<std::string>& names, CompanionNames& comp,
                     std::string& why) {
  names.clear();
  comp = CompanionNames{};
  if (args.empty()) return true;
  // Any argument that starts with "--" is an option; "-h" is not.
  auto option = [](const std::string& a) { return a.rfind("--", 0) == 0; };
  for (const char* alone : {"--help", "--version", "--explain"}) {
    for (const std::string& a : args) {
      if (a == alone) {
        // main handles these options when they are the only arguments, so reaching here means
        // other arguments came with them.
        why = std::string(alone) + (a == "--explain" ? " takes one deck file and nothing else" : " takes no other argument");
        return false;
      }
    }
  }
  // Example: "--html p.html deck out" is told that --html comes after the two file names.
  if (option(args[0])) {
    why = args[0] == "--html" || args[0] == "--json" ? args[0] + " comes after the input deck and the report file"
                                                      : "unknown option " + in_quotes(args[0]);
    return false;
  }
  if (args.size() < 2 || option(args[1])) {
    why = "the report file name must follow the input deck " + in_quotes(args[0]);
    return false;
  }
  names = {args[0], args[1]};
  // Each option takes the argument after it, so "deck out --json d.json --html p.html" fills both
  // names whatever their order.
  for (size_t k = 2; k < args.size(); k += 2) {
    const std::string& opt = args[k];
    std::string* target = opt == "--html" ? &comp.page : opt == "--json" ? &comp.data : nullptr;
    if (target == nullptr) {
      why = option(opt) ? "unknown option " + in_quotes(opt) : "one argument too many: " + in_quotes(opt);
      return false;
    }
    // Example: "deck out --html" fails here, as does an all-blank name after the option.
    if (k + 1 >= args.size() || blank(args[k + 1])) {
      why = opt + " needs a file name";
      return false;
    }
    // Blank names are refused above, so a non-empty target means the option was already given.
    if (!target->empty()) {
      why = opt + " given twice";
      return false;
    }
    *target = args[k + 1];
  }
  return true;
}

namespace {

// Whether two names stand for the same file: the same file when both exist,
// else the same absolute path.
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  // When both files exist, their identity decides; otherwise absolute, canonical paths are
  // compared, so "./p.html" and "p.html" match before either is written.
  if (fs::exists(fs::path(a), ec) && fs::exists(fs::path(b), ec)) return fs::equivalent(fs::path(a), fs::path(b), ec);
  return fs::weakly_canonical(fs::absolute(fs::path(a), ec), ec) ==
         fs::weakly_canonical(fs::absolute(fs::path(b), ec), ec);
}

}  // namespace

bool check_companion_names(const std::string& input, const std::string& report, const CompanionNames& comp,
                           std::ostream& err) {
  // The first reason found wins; the data name is also compared with the page name, so that pair
  // is checked once.
  const std::pair<const std::string*, const char*> files[] = {{&comp.page, "page"}, {&comp.data, "data"}};
  for (const auto& [name, what] : files) {
    if (name->empty()) continue;
    std::string why;
    if (is_folder(*name))
      why = "it is a folder";
    else if (same_file(*name, input))
      why = "it is the input file";
    else if (same_file(*name, report))
      why = "it is the report file";
    else if (name == &comp.data && !comp.page.empty() && same_file(comp.data, comp.page))
      why = "it is the page file";
    if (!why.empty()) {
      err << "bentdesign: cannot write " << what << " file " << in_quotes(*name) << ": " << why << "\n";
      return false;
    }
  }
  return true;
}

bool write_companion(const std::string& name, const std::string& text, std::string_view what, std::ostream& err) {
  std::FILE* f = open_file(name, "wb");
  bool ok = f != nullptr;
  // errno is taken right after fopen so that a failed open reports its own reason; the later steps
  // replace it only when they fail themselves.
  int why = errno;
  if (ok && std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
    ok = false;
    why = errno;
  }
  // The file is closed even after a short write; a close failure is reported only when nothing
  // failed earlier, so the message keeps the first reason.
  if (f != nullptr && std::fclose(f) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (!ok) err << "bentdesign: cannot write " << what << " file " << in_quotes(name) << ": " << std::strerror(why) << "\n";
  return ok;
}

const char* usage_text() {
  return "usage: bentdesign                  asks for the input deck and the report file names\n"
         "                                   (at most 35 characters each)\n"
         "       bentdesign INPUT REPORT [--html PAGE] [--json DATA]\n"
         "                                   reads the deck INPUT and writes the report REPORT;\n"
         "                                   --html also writes a results page with drawings (HTML),\n"
         "                                   --json the input and every result as data (JSON)\n"
         "       bentdesign --explain DECK   lists the deck card by card and field by field as the\n"
         "                                   program reads it, with what is wrong; writes no report\n"
         "       bentdesign --version        shows the program's version\n"
         "       bentdesign --help           shows this text\n"
         "\n"
         "Analyses and designs reinforced-concrete multi-column bridge bents from a deck of\n"
         "80-column card images; the report is a 132-column line-printer listing.  When the\n"
         "report file exists already, the program asks before replacing it (Y/N on standard input).\n"
         "The cards and their fields are described in docs/deck.md.\n";
}

// BENTDESIGN_VERSION is a string macro joined to the literals at compile time.
const char* version_text() { return "bentdesign " BENTDESIGN_VERSION "\n"; }

}  // namespace bent
