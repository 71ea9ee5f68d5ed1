/*
 * Reads verification case files and the families file into their structures, one line at a time.
 * for_each_line drops blank and '#' lines and hands each remaining line over with its line number
 * in the file. split_words takes off the first word, which names the item, and each item's branch
 * checks its own fields, using parse_number and parse_tolerance to turn tokens into values. Every
 * problem is appended to the caller's errors as "PATH:LINE: why" and that line is skipped, so one
 * pass reports all bad lines. Required items are checked only after the last line.
 */
#include "verify/case_file.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bent::verify {

namespace {

// Carriage return counts as a blank so that lines ending in CRLF trim the same as LF lines;
// newline is not needed here because lines are split on it first.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Calls fn(line_number, line) for every line that is not blank or a comment.
template <class Fn>
void for_each_line(std::string_view text, Fn fn) {
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // With no newline left, the line is the whole remainder and text becomes empty, which ends the
    // loop; a final newline therefore adds no extra line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // The count goes up before any line is skipped, so reported numbers stay file line numbers
    // even past blank and comment lines.
    ++number;
    // Trimming before the '#' test means an indented comment is skipped as well.
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;
    fn(number, line);
  }
}

// A line that is empty or all blanks gives an empty vector.
std::vector<std::string> all_words(std::string_view line) {
  std::vector<std::string> out;
  line = trim(line);
  while (!line.empty()) {
    size_t end = 0;
    while (end < line.size() && !blank(line[end])) ++end;
    out.emplace_back(line.substr(0, end));
    line = trim(line.substr(end));
  }
  return out;
}

std::string where(const std::string& path, int line) { return path + ":" + std::to_string(line) + ": "; }

}  // namespace

// On false, words keeps the words found so far. The rest keeps its inner blanks as written: "input
// fy 60000 psi yield stress" with n = 4 gives input, fy, 60000, psi and rest "yield stress".
bool split_words(std::string_view line, int n, std::vector<std::string>& words, std::string& rest) {
  words.clear();
  line = trim(line);
  for (int k = 0; k < n; ++k) {
    if (line.empty()) return false;
    size_t end = 0;
    while (end < line.size() && !blank(line[end])) ++end;
    words.emplace_back(line.substr(0, end));
    line = trim(line.substr(end));
  }
  rest = std::string(line);
  return true;
}

bool parse_number(std::string_view token, double& value) {
  if (token.empty()) return false;
  const std::string s(token);
  char* end = nullptr;
  // strtod sets errno only on a range error, so it is cleared first; "1e999" then fails with
  // ERANGE. The end test rejects trailing text such as "12abc", and isfinite rejects "inf" and
  // "nan", which strtod accepts.
  errno = 0;
  value = std::strtod(s.c_str(), &end);
  return errno == 0 && end == s.c_str() + s.size() && std::isfinite(value);
}

bool parse_tolerance(std::string_view token, Tolerance& tol) {
  // Reset so no field from an earlier token carries over; text keeps the token even when parsing
  // fails.
  tol = Tolerance{};
  tol.text = std::string(token);
  if (token == "=") {
    tol.kind = Tolerance::Kind::Exact;
    return true;
  }
  if (token == ">=" || token == "<=") {
    tol.kind = token == ">=" ? Tolerance::Kind::AtLeast : Tolerance::Kind::AtMost;
    return true;
  }
  if (token.starts_with("ratio[") && token.ends_with("]")) {
    // Drops "ratio[" and "]": "ratio[0.95,1.05]" leaves "0.95,1.05", split at the first comma into
    // a = 0.95 and b = 1.05.
    const std::string_view inner = token.substr(6, token.size() - 7);
    const size_t comma = inner.find(',');
    if (comma == std::string_view::npos) return false;
    tol.kind = Tolerance::Kind::Ratio;
    return parse_number(inner.substr(0, comma), tol.a) && parse_number(inner.substr(comma + 1), tol.b) &&
           tol.a <= tol.b;
  }
  std::string_view v;
  if (token.starts_with("+-")) {
    v = token.substr(2);
  } else if (token.starts_with("\u00b1")) {
    // The prefix length comes from the literal itself, because the sign can take more than one
    // byte.
    v = token.substr(std::string_view("\u00b1").size());
  } else {
    return false;
  }
  tol.kind = Tolerance::Kind::Absolute;
  if (v.ends_with("%")) {
    tol.kind = Tolerance::Kind::Relative;
    v.remove_suffix(1);
  }
  // An empty or negative bound fails. A percentage is stored as a fraction: "+-2%" gives a = 0.02.
  if (!parse_number(v, tol.a) || tol.a < 0) return false;
  if (tol.kind == Tolerance::Kind::Relative) tol.a = tol.a / 100.0;
  return true;
}

CaseFile parse_case(std::string_view text, const std::string& path, std::vector<std::string>& errors) {
  CaseFile c;
  c.path = path;
  std::vector<std::string> w;
  std::string rest;
  // Each branch returns from the lambda right after calling bad, so a rejected line adds nothing
  // to the case.
  for_each_line(text, [&](int number, std::string_view line) {
    auto bad = [&](const std::string& why) { errors.push_back(where(path, number) + why); };
    // This cannot fail, because for_each_line passes only non-empty trimmed lines; so w[0] always
    // exists.
    split_words(line, 1, w, rest);
    const std::string key = w[0];
    // A second value for a single-valued item is rejected, and the first value is kept.
    auto single = [&](std::string& field) {
      if (rest.empty()) return bad(key + " needs a value");
      if (!field.empty()) return bad(key + " given twice");
      field = rest;
    };
    if (key == "case") {
      single(c.id);
    } else if (key == "title") {
      single(c.title);
    } else if (key == "family") {
      single(c.family);
    } else if (key == "deck") {
      single(c.deck);
    } else if (key == "source" || key == "routine" || key == "formula" || key == "difference" || key == "note") {
      if (rest.empty()) return bad(key + " needs a text");
      auto& list = key == "source"      ? c.sources
                   : key == "routine"   ? c.routines
                   : key == "formula"   ? c.formulas
                   : key == "difference" ? c.differences
                                        : c.notes;
      list.push_back(rest);
    } else if (key == "input") {
      // The whole line is split again, so w[0] is "input" and the fields start at w[1].
      if (!split_words(line, 4, w, rest)) return bad("input needs NAME VALUE UNIT and a meaning");
      Input in{w[1], w[2], 0.0, w[3], rest};
      if (!parse_number(w[2], in.value)) return bad("input " + w[1] + ": \"" + w[2] + "\" is not a number");
      for (const Input& other : c.inputs)
        if (other.name == in.name) return bad("input " + in.name + " given twice");
      c.inputs.push_back(in);
    } else if (key == "data") {
      if (!split_words(line, 2, w, rest)) return bad("data needs a name");
      c.data.push_back({w[1], all_words(rest)});
    } else if (key == "check") {
      if (!split_words(line, 6, w, rest)) return bad("check needs NAME REF UNIT TOL KIND and a meaning");
      Check k;
      k.name = w[1];
      k.ref = w[2];
      k.unit = w[3];
      k.kind = w[5];
      k.meaning = rest;
      k.line = number;
      // A '*' reference leaves numeric at its default of true. Any other reference that is not a
      // number becomes a word, and words allow only '='.
      if (k.ref == "*") {
        k.computed = true;
      } else {
        k.numeric = parse_number(k.ref, k.value);
      }
      if (!parse_tolerance(w[4], k.tol)) return bad("check " + k.name + ": \"" + w[4] + "\" is not a tolerance");
      if (!k.numeric && k.tol.kind != Tolerance::Kind::Exact) {
        return bad("check " + k.name + ": a word is compared only with '='");
      }
      if (k.kind != "published" && k.kind != "closed-form" && k.kind != "worked") {
        return bad("check " + k.name + ": kind \"" + k.kind + "\" is not published, closed-form or worked");
      }
      // '*' and "closed-form" must go together: a '*' with another kind fails, and so does a
      // written reference with closed-form.
      if (k.computed != (k.kind == "closed-form")) {
        return bad("check " + k.name + ": a closed-form reference is '*', any other is written out");
      }
      for (const Check& other : c.checks)
        if (other.name == k.name) return bad("check " + k.name + " given twice");
      c.checks.push_back(k);
    } else {
      bad("unknown item \"" + key + "\"");
    }
  });
  // These whole-file checks have no line number. deck, routine, formula, difference, note, input
  // and data may all be absent.
  if (c.id.empty()) errors.push_back(path + ": no case name");
  if (c.title.empty()) errors.push_back(path + ": no title");
  if (c.family.empty()) errors.push_back(path + ": no family");
  if (c.sources.empty()) errors.push_back(path + ": no source");
  if (c.checks.empty()) errors.push_back(path + ": no check");
  return c;
}

// Each about line attaches to the last accepted family. A rejected duplicate family line therefore
// leaves its about lines with the family before it.
Families parse_families(std::string_view text, const std::string& path, std::vector<std::string>& errors) {
  Families f;
  std::vector<std::string> w;
  std::string rest;
  for_each_line(text, [&](int number, std::string_view line) {
    auto bad = [&](const std::string& why) { errors.push_back(where(path, number) + why); };
    split_words(line, 1, w, rest);
    if (w[0] == "intro") {
      if (rest.empty()) return bad("intro needs a text");
      f.intro.push_back(rest);
    } else if (w[0] == "family") {
      if (!split_words(line, 2, w, rest) || rest.empty()) return bad("family needs KEY and TITLE");
      for (const Family& other : f.list)
        if (other.key == w[1]) return bad("family " + w[1] + " given twice");
      f.list.push_back({w[1], rest, {}});
    } else if (w[0] == "about") {
      if (f.list.empty()) return bad("about before any family");
      if (rest.empty()) return bad("about needs a text");
      f.list.back().about.push_back(rest);
    } else {
      bad("unknown item \"" + w[0] + "\"");
    }
  });
  if (f.list.empty()) errors.push_back(path + ": no family");
  return f;
}

}  // namespace bent::verify
