#include "verify/suite.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "verify/case_run.hpp"

namespace bent::verify {

namespace {

namespace fs = std::filesystem;

bool read_file(const fs::path& p, std::string& text) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

const Family* family_of(const Suite& suite, const std::string& key) {
  for (const Family& f : suite.families.list)
    if (f.key == key) return &f;
  return nullptr;
}

// Text for a Markdown table cell.
std::string cell(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch == '|') out += '\\';
    out += ch;
  }
  return out.empty() ? " " : out;
}

std::string pad(const std::string& s, size_t width) { return s.size() >= width ? s : s + std::string(width - s.size(), ' '); }

std::string verdict(const Comparison& c) {
  if (c.pass) return "pass";
  return c.why.empty() ? "FAIL" : "FAIL: " + c.why;
}

}  // namespace

Suite load_suite(const std::string& dir) {
  Suite suite;
  suite.dir = dir;
  std::string text;
  const fs::path root(dir);
  if (!read_file(root / "families.txt", text)) {
    suite.errors.push_back("cannot read " + (root / "families.txt").string());
  } else {
    suite.families = parse_families(text, "families.txt", suite.errors);
  }

  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root / "cases", ec)) {
    if (entry.path().extension() == ".case") files.push_back(entry.path());
  }
  if (ec) suite.errors.push_back("cannot list " + (root / "cases").string() + ": " + ec.message());
  std::sort(files.begin(), files.end());

  std::set<std::string> seen;
  for (const fs::path& p : files) {
    const std::string name = "cases/" + p.filename().string();
    if (!read_file(p, text)) {
      suite.errors.push_back("cannot read " + name);
      continue;
    }
    const size_t before = suite.errors.size();
    CaseFile c = parse_case(text, name, suite.errors);
    if (suite.errors.size() != before) continue;
    if (!seen.insert(c.id).second) {
      suite.errors.push_back(name + ": case " + c.id + " given twice");
      continue;
    }
    if (!find_runner(c.id)) suite.errors.push_back(name + ": no runner for case " + c.id);
    if (!suite.families.list.empty() && !family_of(suite, c.family)) {
      suite.errors.push_back(name + ": no family " + c.family + " in families.txt");
    }
    suite.cases.push_back(std::move(c));
  }
  for (const std::string& id : runner_names()) {
    if (!seen.count(id)) suite.errors.push_back("the runner of case " + id + " has no case file");
  }
  return suite;
}

SuiteResult run_suite(const Suite& suite, const std::string& only) {
  SuiteResult res;
  for (const CaseFile& c : suite.cases) {
    if (!only.empty() && c.id != only) continue;
    CaseRun run(c, suite.dir + "/decks");
    if (Runner r = find_runner(c.id)) r(run);
    res.cases.push_back(compare_case(c, run));
    res.passed += res.cases.back().passed();
    res.failed += res.cases.back().failed();
  }
  res.failed += static_cast<int>(suite.errors.size());
  return res;
}

void print_lines(const Suite& suite, const SuiteResult& res, std::ostream& out) {
  for (const std::string& e : suite.errors) out << "FAIL: " << e << "\n";
  out << pad("case", 6) << " " << pad("quantity", 16) << " " << pad("published", 12) << " " << pad("program", 12) << " "
      << pad("difference", 22) << " " << pad("tolerance", 14) << " result\n";
  for (const CaseResult& cr : res.cases) {
    for (const Comparison& c : cr.rows) {
      out << pad(c.caseId, 6) << " " << pad(c.quantity, 16) << " " << pad(c.reference, 12) << " "
          << pad(c.program, 12) << " " << pad(c.difference, 22) << " " << pad(c.tolerance, 14) << " " << verdict(c)
          << "\n";
    }
  }
  out << res.passed << " passed, " << res.failed << " failed\n";
}

std::string manual_text(const Suite& suite, const SuiteResult& res) {
  std::ostringstream m;
  m << "# Verification manual\n\n";
  m << "Written by `bent_verify --write verification/REPORT.md` from the cases in `verification/cases/`; "
       "do not edit it by hand.\n\n";
  for (const std::string& p : suite.families.intro) m << p << "\n\n";

  // Summary by family.
  m << "## Summary\n\n";
  m << "| Family | Cases | Compared quantities | Passed | Failed |\n|---|---:|---:|---:|---:|\n";
  int total = 0;
  for (const Family& f : suite.families.list) {
    int cases = 0, rows = 0, passed = 0;
    for (const CaseResult& cr : res.cases) {
      if (cr.file->family != f.key) continue;
      ++cases;
      rows += static_cast<int>(cr.rows.size());
      passed += cr.passed();
    }
    total += rows;
    m << "| " << cell(f.title) << " | " << cases << " | " << rows << " | " << passed << " | " << rows - passed
      << " |\n";
  }
  m << "\n" << res.passed << " passed, " << res.failed << " failed";
  if (!suite.errors.empty()) m << " (" << suite.errors.size() << " of the failures are errors of the suite itself)";
  m << ".\n\n";
  for (const std::string& e : suite.errors) m << "- Suite error: " << e << "\n";
  if (!suite.errors.empty()) m << "\n";

  m << "Cases whose notes explain a difference between the source's method and ours:\n\n";
  int differences = 0;
  for (const CaseResult& cr : res.cases) {
    if (cr.file->differences.empty()) continue;
    ++differences;
    m << "- " << cr.file->id << ": " << cr.file->title << "\n";
  }
  if (differences == 0) m << "- none\n";
  m << "\n";

  int number = 0;
  for (const Family& f : suite.families.list) {
    ++number;
    m << "## " << number << ". " << f.title << "\n\n";
    for (const std::string& p : f.about) m << p << "\n\n";
    m << "| Case | Quantity | Unit | Reference | Kind | Program | Difference | Tolerance | Result |\n"
         "|---|---|---|---:|---|---:|---|---|---|\n";
    for (const CaseResult& cr : res.cases) {
      if (cr.file->family != f.key) continue;
      for (const Comparison& c : cr.rows) {
        m << "| " << cell(c.caseId) << " | " << cell(c.quantity) << " | " << cell(c.unit) << " | "
          << cell(c.reference) << " | " << cell(c.kind) << " | " << cell(c.program) << " | " << cell(c.difference)
          << " | " << cell(c.tolerance) << " | " << cell(verdict(c)) << " |\n";
      }
    }
    m << "\n";
    for (const CaseResult& cr : res.cases) {
      const CaseFile& c = *cr.file;
      if (c.family != f.key) continue;
      m << "### " << c.id << ": " << c.title << "\n\n";
      m << "Case file `verification/" << c.path << "`.\n\n";
      m << "**Source.**";
      for (const std::string& s : c.sources) m << " " << s;
      m << "\n\n";
      if (!c.routines.empty()) {
        m << "**What runs.**";
        for (const std::string& s : c.routines) m << " " << s;
        m << "\n\n";
      }
      if (!c.deck.empty()) {
        m << "**Deck.** `verification/decks/" << c.deck
          << "`, run through the whole program (reader, member properties, frame analysis, design loads and "
             "the design stages it asks for).\n\n";
      }
      if (!c.inputs.empty()) {
        m << "**Inputs.**\n\n| Input | Value | Unit | Meaning |\n|---|---:|---|---|\n";
        for (const Input& i : c.inputs) {
          m << "| " << cell(i.name) << " | " << cell(i.text) << " | " << cell(i.unit) << " | " << cell(i.meaning)
            << " |\n";
        }
        m << "\n";
      }
      if (!c.formulas.empty()) {
        m << "**Closed forms.**\n\n";
        for (const std::string& s : c.formulas) m << "- " << s << "\n";
        m << "\n";
      }
      m << "**Compared.**\n\n";
      for (const Check& k : c.checks) {
        m << "- " << k.name << " (" << k.unit << ", " << k.kind << ", " << k.tol.text << "): " << k.meaning << "\n";
      }
      m << "\n";
      if (!c.differences.empty()) {
        m << "**Method difference.**";
        for (const std::string& s : c.differences) m << " " << s;
        m << "\n\n";
      }
      for (const std::string& s : c.notes) m << s << "\n\n";
    }
  }
  m << "## Closing note\n\n";
  m << suite.families.list.size() << " families, " << res.cases.size() << " cases, " << total
    << " compared quantities: " << res.passed << " passed, " << res.failed << " failed.\n";
  return m.str();
}

}  // namespace bent::verify
