/*
 * Implements --explain. The deck is read whole into memory and its lines are counted by a first
 * CardInput pass. read_problem then runs over a new Store and a local Report until it ends the
 * deck, with an ExplainWatch that it calls for each card, each line passed over and each problem's
 * end. The watch prints every card with its fields, shown as columns, name, punched text and the
 * value taken in words. It also keeps each problem's line range and outcome, and summary prints
 * these at the end.
 */
#include "run/explain.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "input/deck_cards.hpp"
#include "input/read_problem.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"
#include "store/store.hpp"

namespace bent {

namespace {

using deck::CardField;
using deck::FieldCode;

std::string in_quotes(std::string_view text) {
  std::string t(1, '"');
  t += visible_text(text);
  t += '"';
  return t;
}

// Blanks are taken off both ends; a problem number punched as " 101" becomes "101".
std::string trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return std::string(t);
}

// Pads to width w but never cuts, so a longer text pushes the columns after it to the right.
std::string padded(std::string t, size_t w) {
  if (t.size() < w) t.resize(w, ' ');
  return t;
}

bool blank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// Whether a code of the description stands for the value (as text: one
// character, or the digits of an integer).
bool code_matches(const FieldCode& c, std::string_view value) {
  const std::string_view code = c.code;
  if (code == "blank") return blank(value);
  if (code.size() == 3 && code[1] == '-' && value.size() == 1) return value[0] >= code[0] && value[0] <= code[2];
  return code == value;
}

std::string with_units(const std::string& value, const CardField& f) {
  const std::string_view u = f.units;
  if (u.empty()) return value;
  // A bar-size unit goes before the value, so 8 becomes "#8"; other units follow it after a blank.
  if (u == "#") return "#" + value;  // a bar size
  return value + " " + std::string(u);
}

// Whether the words for a blank field are only a number (then the value
// taken says it all).
bool only_a_number(const char* words) {
  char* end = nullptr;
  // True only when the whole text is one number: "2.5" is, "2.5 unless given" is not.
  std::strtof(words, &end);
  return end != words && *end == '\0';
}

// The value of one field as the reader took it, in words.
std::string value_words(const CardField& f, const FieldSpan& col, std::string_view text, const Target& t) {
  // used is what the reader stored in the target; read is what the field's text gives alone; when
  // they differ, the reader replaced the value.
  std::string used, read;
  bool ok = true;
  if (t.kind == Target::Kind::Text) {
    used.assign(t.cp, static_cast<size_t>(t.len));
    read = std::string(text);
  } else if (t.kind == Target::Kind::Int) {
    used = std::to_string(*t.ip);
    read = std::to_string(read_int(text, ok));
  } else {
    used = deck::number_text(*t.fp);
    // An 'I' column is read as an integer and shown as a number; any other is read as a real, with
    // col.d implied decimals.
    read = deck::number_text(col.letter == 'I' ? static_cast<float>(read_int(text, ok)) : read_real(text, col.d, ok));
  }
  const bool isText = t.kind == Target::Kind::Text;
  std::string words;
  if (isText) {
    // A text field without codes gets no words: the quoted text already shows it.
    if (f.codes.empty()) return {};
    words = used != read ? "taken as " + (blank(used) ? std::string("blank") : used) : std::string();
  } else if (blank(text)) {
    words = "blank: " + with_units(used, f);
  } else {
    words = with_units(read, f);
    if (used != read) words += ", taken as " + with_units(used, f);
  }
  // The meaning of a code.
  for (const FieldCode& c : f.codes) {
    if (code_matches(c, used)) {
      if (!words.empty()) words += ": ";
      words += isText && used == read ? (blank(used) ? std::string("blank: ") : used + ": ") : std::string();
      words += c.means;
      return words;
    }
  }
  if (isText) {
    if (words.empty()) words = "not a code of this field";
    return words;
  }
  // A blank field taken as anything but 0, or a punched value the reader replaced, gets the
  // field's words for a blank, unless those words are only a number.
  const bool defaulted = (blank(text) && used != "0") || (!blank(text) && used != read);
  if (defaulted && *f.blank && !only_a_number(f.blank)) words += " (" + std::string(f.blank) + ")";
  // Example: with col.d of 2, an F field punched "1234" is read with its last 2 digits as
  // decimals, and the note says so.
  if (col.letter == 'F' && col.d > 0 && !blank(text) && text.find('.') == std::string_view::npos) {
    words += " (no decimal point: the last " + std::to_string(col.d) + " digits are decimals)";
  }
  return words;
}

// One closing line of the summary: first and last deck lines, the trimmed number, and how the
// problem ended; ended stays false until problem_end.
struct ProblemLine {
  std::string number;
  int first = 0, last = 0;
  DeckWatch::End how = DeckWatch::End::Accepted;
  std::string why;
  bool ended = false;
};

class ExplainWatch final : public DeckWatch {
 public:
  explicit ExplainWatch(std::ostream& out) : out_(out) {}

  void card(const CardSeen& c) override {
    // The number is columns 5-8. A failed header is padded to 8 characters first, so that a line
    // shorter than 4 characters gives a blank number and does not make substr throw.
    if (c.kind == deck::CardKind::Header && c.failures.empty()) start(c.line, std::string(c.text).substr(4, 4));
    if (c.kind == deck::CardKind::Header && !c.failures.empty()) {
      std::string card(c.text);
      card.resize(8, ' ');
      start(c.line, card.substr(4, 4));
    }
    // Comes after start, so the header's own line opens the new problem's range.
    seen(c.line);
    out_ << "\nline " << c.line << ": ";
    if (c.kind == deck::CardKind::Header) {
      out_ << (c.failures.empty() ? "problem header" : "where a problem header is expected");
    } else {
      out_ << "card " << c.number << ", " << c.what;
    }
    out_ << "\n  " << in_quotes(c.text) << "\n";
    const deck::CardDescription& d = deck::card(c.kind);
    const std::vector<FieldSpan>& cols = deck::columns(c.kind);
    if (!c.values.empty()) {
      for (size_t k = 0; k < d.fields.size(); ++k) {
        const FieldSpan& col = cols[k];
        std::string text;
        // Columns past the end of a short line read as blanks.
        for (int i = 0; i < col.w; ++i) {
          size_t at = static_cast<size_t>(col.column - 1 + i);
          text += at < c.text.size() ? c.text[at] : ' ';
        }
        const std::string range =
            col.w <= 1 ? std::to_string(col.column) : std::to_string(col.column) + "-" + std::to_string(col.column + col.w - 1);
        std::string line = "    " + padded(range, 7) + padded(d.fields[k].name, 19) + padded(in_quotes(text), 9);
        // Fields beyond the values read are either an exhausted load list, which gets a line, or
        // the unused fields of a same-as card, which are left out.
        if (k < c.values.size()) {
          const std::string words = value_words(d.fields[k], col, text, c.values[k]);
          if (!words.empty()) line += "  " + words;
        } else if (c.kind == deck::CardKind::LoadFirst || c.kind == deck::CardKind::LoadNext) {
          line += "  not read: the load list has no more values";
        } else {
          continue;  // a same-as card: the fields after its code are not used
        }
        out_ << trimmed_right(line) << "\n";
      }
    }
    for (const std::string& n : c.notes) out_ << "  note: " << n << "\n";
    for (const std::string& w : c.warnings) out_ << "  warning: " << w << "\n";
    for (const std::string& f : c.failures) out_ << "  fails: " << f << "\n";
  }

  void passed_over(int line, std::string_view text, Passed why) override {
    // Cards skipped after a rejection belong to the rejected problem.
    if (why == Passed::Skipped && !problems_.empty()) problems_.back().last = line;
    last_ = line;
    out_ << "\nline " << line << ": "
         << (why == Passed::Skipped ? "skipped: the cards up to the next problem header are not read"
                                    : "blank line after the last problem: ignored")
         << "\n";
    if (!blank(text)) out_ << "  " << in_quotes(text) << "\n";
  }

  void problem_end(std::string_view probno, End how, std::string_view why) override {
    // An end with no open problem opens one at the last line seen, so every end reported gets its
    // summary line.
    if (problems_.empty() || problems_.back().ended) start(last_, std::string(probno));
    ProblemLine& p = problems_.back();
    p.how = how;
    p.why = std::string(why);
    p.ended = true;
  }

  // The closing lines: one per problem.
  void summary(int lines, bool stopped, int stopLine) {
    out_ << "\n";
    // lines comes from the counting pass, so the lines after a stop are named even though the
    // reader never reached them.
    if (stopped && stopLine < lines) {
      out_ << "lines " << stopLine + 1 << "-" << lines << " are not read: the run stops at line " << stopLine << "\n";
    }
    out_ << (problems_.empty() ? "No problem in this deck.\n" : "Problems:\n");
    for (const ProblemLine& p : problems_) {
      out_ << "  problem " << padded(p.number.empty() ? std::string("(no number)") : p.number, 5);
      if (p.first == p.last) {
        out_ << " line " << p.first << ": ";
      } else {
        out_ << " lines " << p.first << "-" << p.last << ": ";
      }
      if (!p.ended) {
        out_ << "not complete\n";
      } else if (p.how == End::Accepted) {
        out_ << "accepted\n";
      } else if (p.how == End::Rejected) {
        out_ << "rejected: " << p.why << "\n";
      } else {
        out_ << "the run stops here: " << p.why << "\n";
      }
    }
  }

 private:
  static std::string trimmed_right(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }

  void start(int line, const std::string& number) {
    ProblemLine p;
    p.number = trimmed(number);
    p.first = line;
    p.last = line;
    problems_.push_back(p);
  }

  // Only an open problem grows; the lines after an end wait for the next header.
  void seen(int line) {
    last_ = line;
    if (!problems_.empty() && !problems_.back().ended) problems_.back().last = line;
  }

  std::ostream& out_;
  std::vector<ProblemLine> problems_;
  int last_ = 0;
};

}  // namespace

int explain_deck(const std::string& name, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // Tested before the open, so a folder gets its own message and does not depend on what the
  // stream does with one.
  if (std::filesystem::is_directory(std::filesystem::path(name), ec)) {
    err << "bentdesign: cannot read input file \"" << visible_text(name) << "\": it is a folder\n";
    return 1;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    err << "bentdesign: cannot open input file \"" << visible_text(name) << "\": " << std::strerror(errno) << "\n";
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    err << "bentdesign: cannot read input file \"" << visible_text(name) << "\"\n";
    return 1;
  }
  const std::string text = bytes.str();
  // Lines of the file, as the card input counts them.
  int lines = 0;
  {
    // A separate pass over the same text, in its own scope; it counts lines until next() stops
    // returning Read.
    CardInput count(text, name);
    while (count.next() == CardInput::Result::Read) ++lines;
  }

  out << "The deck " << in_quotes(name) << " as bentdesign reads it: every card with its fields (columns, name, the\n"
      << "text punched, the value taken), then one line per problem.  No report is written.\n";
  auto store = std::make_unique<Store>();
  Report discard;
  CardInput cards(text, name);
  ExplainWatch watch(out);
  int end = 0;
  // The same Store serves each problem in turn; end turns non-zero when the reader ends the deck.
  do {
    read_problem(*store, discard, cards, "", "", end, &watch);
  } while (end == 0);
  // failed() and line() tell whether the reader stopped early, and at which line.
  watch.summary(lines, cards.failed(), cards.line());
  return 0;
}

}  // namespace bent
