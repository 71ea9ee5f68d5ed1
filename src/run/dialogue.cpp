#include "run/dialogue.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "io/cards.hpp"
#include "io/fields.hpp"

namespace bent {

namespace fs = std::filesystem;

namespace {

bool blank(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

std::string in_quotes(const std::string& name) {
  std::string text(1, '"');
  text += visible_text(name);
  text += '"';
  return text;
}

// Reads one line; false at the end of the input.
bool read_line(std::istream& in, std::string& line) {
  line.clear();
  return static_cast<bool>(std::getline(in, line));
}

// Asks for one file name; false at the end of the console input.
bool ask_name(std::istream& in, std::ostream& out, const char* prompt_layout, std::string& name) {
  out << format_record(prompt_layout) << std::flush;
  std::string line;
  if (!read_line(in, line)) return false;
  name = dialogue_name(line);
  return true;
}

bool is_folder(const std::string& name) {
  std::error_code ec;
  return fs::is_directory(fs::path(name), ec);
}

std::FILE* open_file(const std::string& name, const char* mode) {
  if (name.find('\0') != std::string::npos) {
    errno = EINVAL;
    return nullptr;
  }
  return std::fopen(name.c_str(), mode);
}

}  // namespace

std::string dialogue_name(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > static_cast<size_t>(kNameLength)) line.resize(kNameLength);
  size_t end = line.find_last_not_of(' ');
  line.resize(end == std::string::npos ? 0 : end + 1);
  return line;
}

bool open_run_files(std::istream& in, std::ostream& out, std::ostream& err, const std::vector<std::string>& names,
           RunFiles& files, int& status) {
  status = 0;
  files = RunFiles{};
  if (names.size() >= 2) {
    files.inputName = names[0];
    files.reportName = names[1];
  } else {
    // The end of the console input stops the run without a word.
    if (!ask_name(in, out, "(' ','ENTER INPUT FILE NAME:',$)", files.inputName)) return false;
    if (blank(files.inputName)) {
      out << "\n";
      err << "bentdesign: no input file name given\n";
      status = 1;
      return false;
    }
    if (!ask_name(in, out, "(' ','ENTER OUTPUT FILE NAME:',$)", files.reportName)) return false;
  }
  if (blank(files.inputName)) {
    err << "bentdesign: no input file name given\n";
    status = 1;
    return false;
  }
  if (blank(files.reportName)) {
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
  bool exists = fs::exists(fs::path(files.reportName), ec);
  if (exists) {
    // Replacing the input deck by its own report would destroy the deck.
    std::error_code same_ec;
    if (fs::equivalent(fs::path(files.inputName), fs::path(files.reportName), same_ec)) {
      return give_up("the report file " + in_quotes(files.reportName) +
                     " is the input file; give the report another name");
    }
    out << format_record("(' ','OUTPUT FILE ALREADY EXISTS. ',' DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) ')")
        << "\n"
        << std::flush;
    std::string answer;
    read_line(in, answer);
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

const char* usage_text() {
  return "usage: bentdesign                  asks for the input deck and the report file names\n"
         "       bentdesign INPUT REPORT     reads the deck INPUT and writes the report REPORT\n"
         "       bentdesign --help           shows this text\n"
         "\n"
         "Analyses and designs reinforced-concrete multi-column bridge bents from a deck of\n"
         "80-column card images; the report is a 132-column line-printer listing.  When the\n"
         "report file exists already, the program asks before replacing it (Y/N on standard input).\n";
}

}  // namespace bent
