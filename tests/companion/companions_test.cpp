// The companions of the report, as a user gets them from the program: the
// data file agrees with the printed report, the page is well-formed and
// draws the bent to scale, a real browser renders it, and the options and
// failures behave as the report's do.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frame/report_lines.hpp"
#include "run/temp_files.hpp"

namespace bent {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testing::slurp;
using testing::TempDir;

struct ProgramRun {
  int status = -1;
  std::string report, page, data, err;
};

// Runs the program on an example deck with the given options (names of the
// page and data files are relative to the run's folder).
ProgramRun run_deck(const TempDir& dir, const fs::path& from, const std::string& options) {
  const std::string deck = from.stem().string();
  fs::copy_file(from, dir / (deck + ".dat"), fs::copy_options::overwrite_existing);
  const std::string cmd = "cd '" + dir.path.string() + "' && '" + BENTDESIGN_EXE + "' " + deck + ".dat " + deck +
                          ".rpt " + options + " < /dev/null > stdout 2> stderr";
  const int rc = std::system(cmd.c_str());
  ProgramRun r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.report = slurp(dir / (deck + ".rpt"));
  r.page = slurp(dir / "page.html");
  r.data = slurp(dir / "data.json");
  r.err = slurp(dir / "stderr");
  return r;
}

ProgramRun run_example(const TempDir& dir, const std::string& deck, const std::string& options) {
  return run_deck(dir, fs::path(BENT_EXAMPLES_DIR) / (deck + ".dat"), options);
}

// The value the report prints with three decimals equals the data file's,
// to those decimals.
void expect_printed(double printed, const json& v, const std::string& what) {
  ASSERT_TRUE(v.is_number()) << what;
  EXPECT_NEAR(v.get<double>(), printed, 0.0005 + 1e-7 * std::fabs(printed)) << what;
}

class ExampleCompanions : public ::testing::TestWithParam<const char*> {};

// Every column forces block and every cap moments row of the report has its
// values in the data file.
TEST_P(ExampleCompanions, DataAgreesWithTheReport) {
  TempDir dir;
  const ProgramRun r = run_example(dir, GetParam(), "--json data.json");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.data);
  EXPECT_EQ(doc["format"], "bentdesign-results/1");
  const auto lines = testing::report_lines(r.report);
  const auto blocks = testing::forces_blocks(lines);

  // The blocks of all problems, in order, against the load cases of the
  // problems that were analysed.
  std::vector<json> cases;
  for (const json& p : doc["problems"])
    if (p.contains("load_cases"))
      for (const json& c : p["load_cases"]) cases.push_back(c);
  ASSERT_EQ(cases.size(), blocks.size());
  const char* const names[] = {"PC", "MT", "V", "MB", "RF", "ML", "MR", "MTL", "VL", "MBL", "MF"};
  for (size_t k = 0; k < blocks.size(); ++k) {
    const json& c = cases[k];
    std::string title = blocks[k].title;
    title.erase(std::unique(title.begin(), title.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                title.end());
    EXPECT_EQ(c["name"].get<std::string>(), title);
    ASSERT_EQ(c["columns"].size(), blocks[k].cols.size()) << title;
    for (size_t col = 0; col < blocks[k].cols.size(); ++col)
      for (int i = 0; i < 11; ++i)
        expect_printed(blocks[k].cols[col][i], c["columns"][col][names[i]], title + " " + names[i]);
    for (size_t col = 0; col < blocks[k].PB.size(); ++col)
      expect_printed(blocks[k].PB[col], c["columns"][col]["PB"], title + " PB");
  }

  // Cap moments and shears rows: label, then seven moments and the shears.
  std::vector<json> rows;
  for (const json& p : doc["problems"])
    if (p.contains("cap"))
      for (const json& row : p["cap"]["envelopes"]) rows.push_back(row);
  size_t k = 0;
  const char* const moments[] = {"D.L.TOT.", "G1 MAX.+", "G1 MAX.-", "G2 MAX.+", "G2 MAX.-", "G3 MAX.+", "G3 MAX.-"};
  int checked = 0;
  bool inTable = false;  // between the CAP MOMENTS AND SHEARS heading and the next table's
  for (const auto& l : lines) {
    const std::string& t = l.text;
    if (t.find("CAP MOMENTS AND SHEARS") != std::string::npos) inTable = true;
    if (t.find("CAP DESIGN DATA") != std::string::npos || t.find("PROB. NO.") != std::string::npos ||
        t.find("COLUMN ANALYSIS") != std::string::npos || t.find("FOOTING") != std::string::npos)
      inTable = false;
    if (!inTable) continue;
    const bool point = t.size() > 80 && t[0] == 'P' && std::isdigit(static_cast<unsigned char>(t[2]));
    const bool face = t.size() > 80 && t[0] == 'C' && (t[3] == 'L' || t[3] == 'R');
    if (!point && !face) continue;
    ASSERT_LT(k, rows.size());
    const json& row = rows[k++];
    EXPECT_EQ(row["label"].get<std::string>(), t.substr(0, point ? 3 : 4));
    for (int i = 0; i < 7; ++i) expect_printed(std::atof(t.substr(6 + 10 * i, 10).c_str()), row[moments[i]], t.substr(0, 4));
    ++checked;
  }
  EXPECT_EQ(static_cast<size_t>(checked), rows.size());
}

// The design tables of the report (CAP DESIGN DATA, CRITICAL COLUMN LOADS,
// COLUMN DESIGN DATA, footing ANALYSIS/DESIGN RESULTS) against the design
// results of the data file, read by their print positions.
TEST_P(ExampleCompanions, DesignResultsAgreeWithTheReport) {
  TempDir dir;
  const ProgramRun r = run_example(dir, GetParam(), "--json data.json");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.data);
  const auto lines = testing::report_lines(r.report);
  auto real = [](const std::string& t, size_t at, size_t w) { return std::atof(t.substr(at, w).c_str()); };
  auto whole = [](const std::string& t, size_t at, size_t w) { return std::atoi(t.substr(at, w).c_str()); };
  int capRows = 0, columnRows = 0, loadRows = 0, footingRows = 0;

  size_t problem = 0;  // index of the problem whose tables are being read
  std::string table;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& t = lines[k].text;
    if (t.find("PROB. NO. ") != std::string::npos) {
      std::string n = t.substr(t.find("PROB. NO. ") + 10, 4);
      n.erase(0, n.find_first_not_of(' '));
      for (problem = 0; problem < doc["problems"].size() && doc["problems"][problem]["number"] != n; ++problem) {
      }
      table.clear();
      continue;
    }
    for (const char* heading : {"CAP DESIGN DATA", "CRITICAL COLUMN LOADS", "COLUMN DESIGN DATA", "ANALYSIS/DESIGN RESULTS",
                                "DESIGN LOADS", "CAP MOMENTS AND SHEARS"})
      if (t.find(heading) != std::string::npos) table = heading;
    ASSERT_LT(problem, doc["problems"].size());
    const json& p = doc["problems"][problem];

    if (table == "CAP DESIGN DATA" && t.size() > 100 && (t[0] == 'P' || t[0] == 'C') &&
        std::isdigit(static_cast<unsigned char>(t[2]))) {
      const json* pt = nullptr;
      for (const json& x : p["cap_design"]["points"])
        if (x["label"] == t.substr(0, 3)) pt = &x;
      ASSERT_NE(pt, nullptr) << t;
      const std::string where = "cap " + t.substr(0, 3);
      expect_printed(real(t, 3, 10), (*pt)["M+ UNF."], where);
      expect_printed(real(t, 13, 10), (*pt)["M- UNF."], where);
      // AS (F7.2) and the bar count (I3) of the top face, then the bottom.
      EXPECT_NEAR(real(t, 23, 7), (*pt)["top"]["AS"].get<double>(), 0.005 + 1e-6) << where;
      EXPECT_EQ(whole(t, 30, 3), (*pt)["top"]["bars"].get<int>()) << where;
      EXPECT_NEAR(real(t, 39, 7), (*pt)["bottom"]["AS"].get<double>(), 0.005 + 1e-6) << where;
      EXPECT_EQ(whole(t, 46, 3), (*pt)["bottom"]["bars"].get<int>()) << where;
      ++capRows;
    }
    if (table == "CRITICAL COLUMN LOADS" && t.size() > 120 && std::isdigit(static_cast<unsigned char>(t[1]))) {
      const int c = whole(t, 0, 2);
      const std::string end = t.substr(4, 1) == "T" ? "top" : "bottom";
      for (const json& sec : p["column_design"]["sections"]) {
        if (sec["column"] != c || sec["section"] != end) continue;
        // PM, MTM, MLM, PU, MTU, MLU (F7.1, F8.1 ...) and PU/PM (F7.3).
        const size_t at[] = {52, 60, 68, 76, 84, 92};
        const char* names[] = {"PM", "MTM", "MLM", "PU", "MTU", "MLU"};
        for (int i = 0; i < 6; ++i)
          EXPECT_NEAR(real(t, at[i], 8), sec["governing"][names[i]].get<double>(), 0.05 + 1e-6) << t;
        EXPECT_NEAR(real(t, 100, 7), sec["governing"]["PU/PM"].get<double>(), 0.0005 + 1e-6) << t;
        ++loadRows;
      }
    }
    if (table == "COLUMN DESIGN DATA" && t.size() > 100 && std::isdigit(static_cast<unsigned char>(t[1]))) {
      const int c = whole(t, 0, 2);
      const std::string end = t.substr(4, 1) == "T" ? "top" : "bottom";
      for (const json& sec : p["column_design"]["sections"]) {
        if (sec["column"] != c || sec["section"] != end) continue;
        for (int f = 0; f < 4; ++f) {
          EXPECT_EQ(whole(t, 7 + 10 * f, 3), sec["faces"][f]["bars"].get<int>()) << t;
          EXPECT_EQ(whole(t, 12 + 10 * f, 3), sec["faces"][f]["size"].get<int>()) << t;
        }
        EXPECT_NEAR(real(t, 45, 7), sec["AS"].get<double>(), 0.005 + 1e-6) << t;
        EXPECT_NEAR(real(t, 52, 7), sec["PS"].get<double>(), 0.0005 + 1e-6) << t;
        ++columnRows;
      }
    }
    if (table == "ANALYSIS/DESIGN RESULTS" && t.find("  TOP ") != std::string::npos) {
      const std::string head = lines[k - 3].text;  // "FOOTING n ANALYSIS/DESIGN RESULTS"
      const int n = whole(head, head.find("FOOTING") + 7, 2);
      const json* f = nullptr;
      for (const json& x : p["footing_design"]["footings"])
        if (x["footing"] == n) f = &x;
      ASSERT_NE(f, nullptr) << head;
      const char* names[] = {"B", "D", "T"};
      for (int i = 0; i < 3; ++i) expect_printed(real(t, i == 0 ? 0 : 6 + 8 * (i - 1), i == 0 ? 6 : 8), (*f)[names[i]], t);
      expect_printed(real(t, 22, 7), (*f)["P1/PA"], t);
      const std::string b = lines[k + 1].text;
      EXPECT_EQ(whole(t, 35, 4), (*f)["bars"]["top"]["count"].get<int>()) << t;
      EXPECT_EQ(whole(b, 35, 4), (*f)["bars"]["bottom"]["count"].get<int>()) << b;
      EXPECT_NEAR(real(t, 45, 6), (*f)["bars"]["top"]["spacing"].get<double>(), 0.0005 + 1e-6) << t;
      EXPECT_NEAR(real(b, 45, 6), (*f)["bars"]["bottom"]["spacing"].get<double>(), 0.0005 + 1e-6) << b;
      ++footingRows;
    }
  }
  // Every example designs something of each kind.
  EXPECT_GT(capRows, 0);
  EXPECT_GT(loadRows, 0);
  EXPECT_GT(columnRows, 0);
  EXPECT_GT(footingRows, 0);
}

// The problems of the run appear in both files in order, a rejected one
// with its error line and, next to it, the reader's sentence saying why
// (not printed in the report; the same words as on standard error).
TEST_P(ExampleCompanions, EveryProblemIsThereWithItsErrors) {
  TempDir dir;
  const ProgramRun r = run_example(dir, GetParam(), "--html page.html --json data.json");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.data);
  const auto lines = testing::report_lines(r.report);
  std::vector<std::string> numbers, errors;
  for (const auto& l : lines) {
    const size_t at = l.text.find("PROB. NO. ");
    if (at != std::string::npos) {
      std::string n = l.text.substr(at + 10, 4);
      n.erase(0, n.find_first_not_of(' '));
      numbers.push_back(n);
    }
    if (l.text.rfind("ERROR PROBLEM NUMBER", 0) == 0) errors.push_back(l.text.substr(0, l.text.find_last_not_of(' ') + 1));
  }
  ASSERT_EQ(doc["problems"].size(), numbers.size());
  std::vector<std::string> dataErrors;
  for (size_t k = 0; k < numbers.size(); ++k) {
    const json& p = doc["problems"][k];
    EXPECT_EQ(p["number"], numbers[k]);
    for (const json& m : p["messages"])
      if (m["member"]["type"] == "problem" && m["printed"] == true) dataErrors.push_back(m["text"].get<std::string>());
    if (p["status"] == "rejected") {
      ASSERT_GE(p["messages"].size(), 2u) << numbers[k];
      const json& line = p["messages"][0];
      const json& why = p["messages"][1];
      EXPECT_EQ(line["printed"], true);
      EXPECT_EQ(why["printed"], false);
      EXPECT_EQ(why["kind"], "failure");
      EXPECT_EQ(why["member"]["type"], "problem");
      const std::string sentence = why["text"].get<std::string>();
      EXPECT_NE(r.err.find("problem " + numbers[k] + ": rejected: " + sentence + "\n"), std::string::npos) << r.err;
      EXPECT_NE(r.page.find(sentence.substr(0, sentence.find('"'))), std::string::npos) << sentence;
    }
  }
  EXPECT_EQ(dataErrors, errors);
  for (const std::string& e : errors) EXPECT_NE(r.page.find(e), std::string::npos) << e;
  for (const std::string& n : numbers) EXPECT_NE(r.page.find("<h2>Problem " + n + ":"), std::string::npos) << n;
}

INSTANTIATE_TEST_SUITE_P(Decks, ExampleCompanions, ::testing::Values("bent3", "multi"));

// ---------------------------------------------------------------------------
// Failures and warnings: every such line the report prints is one message of
// its problem in the data file, of its kind, and stands on the page; the data
// file's printed messages are exactly those lines; a problem with a failure
// is never "completed".  Run on every example deck and every test deck.

struct Phrase {
  const char* words;
  bool failure;
};
const Phrase kPhrases[] = {
    {"CANNOT BE DESIGNED", true},          {"UNSTABLE OR NO DESIGN POSSIBLE", true},
    {"ERROR IN INPUT FOR COLUMN", true},   {"HAVING TROUBLE WITH FOOTING", true},
    {"REVISE FOOTING SIZE", true},         {"MAXIMUM NUMBER OF PILES EXCEEDED", true},
    {"DO NOT FIT", true},                  {"NOT FINITE", true},
    {"ERROR PROBLEM NUMBER", true},        {"CANNOT DEVELOP THE MOMENT", true},
    {"UNSTABLE LOAD CONDITION", true},     {"TOO MANY ITERATIONS", true},
    {"SIDE RATIOS TOO RESTRICTING", true}, {"DATA OUT OF ORDER", true},
    {"IS BEING GOVERNED BY UPLIFT", false}, {"RATIO EXCEEDS 1.0", false},
    {"CAP DEPTH HAD TO BE INCREMENTED", false}, {"SHOULD BE ROTATED", false}};

std::vector<std::string> every_deck() {
  std::vector<std::string> decks;
  for (const char* dir : {BENT_EXAMPLES_DIR, BENT_TEST_DECKS_DIR})
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".dat") decks.push_back(e.path().string());
  std::sort(decks.begin(), decks.end());
  return decks;
}

std::string html_escaped(const std::string& t) {
  std::string o;
  for (char c : t) {
    if (c == '&') o += "&amp;";
    else if (c == '<') o += "&lt;";
    else if (c == '>') o += "&gt;";
    else if (c == '"') o += "&quot;";
    else o += c;
  }
  return o;
}

class FailureMessages : public ::testing::TestWithParam<std::string> {};

TEST_P(FailureMessages, EveryFailureLineReachesTheDataFileAndThePage) {
  TempDir dir;
  const ProgramRun r = run_deck(dir, GetParam(), "--html page.html --json data.json");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.data);
  // The phrase lines of the report, problem by problem.
  std::vector<std::vector<std::pair<std::string, bool>>> printed;
  for (const auto& l : testing::report_lines(r.report)) {
    if (l.text.find("PROB. NO. ") != std::string::npos) printed.emplace_back();
    for (const Phrase& ph : kPhrases) {
      if (l.text.find(ph.words) == std::string::npos) continue;
      ASSERT_FALSE(printed.empty());
      printed.back().emplace_back(l.text.substr(0, l.text.find_last_not_of(' ') + 1), ph.failure);
      break;
    }
  }
  ASSERT_EQ(doc["problems"].size(), printed.size());
  for (size_t k = 0; k < printed.size(); ++k) {
    const json& p = doc["problems"][k];
    std::vector<std::pair<std::string, bool>> kept;
    bool failed = false;
    for (const json& m : p["messages"]) {
      const bool failure = m["kind"] == "failure";
      failed = failed || failure;
      ASSERT_TRUE(m["member"].is_object()) << m;
      EXPECT_NE(r.page.find(html_escaped(m["text"].get<std::string>())), std::string::npos) << m;
      if (m["printed"].get<bool>()) kept.emplace_back(m["text"].get<std::string>(), failure);
    }
    auto lines = printed[k];
    std::sort(lines.begin(), lines.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, lines) << "problem " << p["number"];
    if (failed) {
      EXPECT_NE(p["status"], "completed") << p["number"];
    }
    if (p["status"] == "completed") {
      EXPECT_TRUE(p["completed"].get<bool>());
    }
  }
  EXPECT_EQ(r.data.find("null"), std::string::npos);
}

// Forces of 1E36 to 1E38 kips punched on readable cards: the frame results
// stay finite but no column section carries them.  No section with such a
// load is designed or rated (it gets the UNSTABLE OR NO DESIGN POSSIBLE
// block), and no capacity that is not a number reaches the report or the
// data file.
TEST(NonFiniteCapacity, NoSectionIsDesignedUnderLoadsNoSectionCarries) {
  for (const char* deck : {"hammerhead_traction_1e36", "bent3_wind_minus_1e38", "bent3_centrifugal_1e38"}) {
    SCOPED_TRACE(deck);
    TempDir dir;
    const ProgramRun r =
        run_deck(dir, fs::path(BENT_TEST_DECKS_DIR) / (std::string(deck) + ".dat"), "--html page.html --json data.json");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* bad : {"nan", "NaN", "inf", "Inf"}) EXPECT_EQ(r.report.find(bad), std::string::npos) << bad;
    const json doc = json::parse(r.data);
    const json& p = doc["problems"][0];
    EXPECT_EQ(p["status"], "failed");
    int huge = 0;
    for (const json& sec : p["column_design"]["sections"]) {
      bool beyond = false;
      for (const json& row : sec["loads"])
        for (const char* k : {"P", "MT", "ML"}) beyond = beyond || std::fabs(row[k].get<double>()) > 1e30;
      if (!beyond) continue;
      ++huge;
      EXPECT_EQ(sec["status"], "unstable or no design possible") << sec["column"] << sec["section"];
      const std::string line = "COLUMN" + std::string(sec["column"].get<int>() < 10 ? " " : "") +
                               std::to_string(sec["column"].get<int>()) + " " +
                               (sec["section"] == "top" ? "T" : "B") + " UNSTABLE OR NO DESIGN POSSIBLE";
      EXPECT_NE(r.report.find(line), std::string::npos) << line;
    }
    EXPECT_GT(huge, 0);
  }
}

// Pile caps under an absurd allowable steel stress: the bars chosen are #11
// at spacings far below the 3.525 in that 1.5 diameters of clear distance
// need.  Each layer's row is printed as designed and followed by its DO NOT
// FIT line; the footings stand as failed in the data file and out of the
// design ratios.  At 1 psi no section develops the moment at all.
TEST(BarsThatDoNotFit, AreReportedAndFailTheFooting) {
  struct Case {
    const char* deck;
    std::vector<std::string> lines;  // the DO NOT FIT lines, in order
  };
  const Case cases[] = {
      {"pile_caps_fs_1000psi",
       {"FOOTING 1 TOP BARS DO NOT FIT AT THE MINIMUM CLEAR SPACING",
        "FOOTING 1 BOT. BARS DO NOT FIT AT THE MINIMUM CLEAR SPACING",
        "FOOTING 2 TOP BARS DO NOT FIT AT THE MINIMUM CLEAR SPACING",
        "FOOTING 2 BOT. BARS DO NOT FIT AT THE MINIMUM CLEAR SPACING"}},
      {"pile_caps_fs_1psi", {"FOOTING 2 TOP BARS DO NOT FIT AT THE MINIMUM CLEAR SPACING"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    TempDir dir;
    const ProgramRun r = run_deck(dir, fs::path(BENT_TEST_DECKS_DIR) / (std::string(c.deck) + ".dat"),
                                  "--html page.html --json data.json");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> found;
    std::string previous;
    for (const auto& l : testing::report_lines(r.report)) {
      if (l.text.find("DO NOT FIT") != std::string::npos) {
        found.push_back(l.text);
        // Right after the results table (or the other layer's line).
        EXPECT_TRUE(previous.find("BOT.") != std::string::npos || previous.find("DO NOT FIT") != std::string::npos)
            << previous;
      }
      previous = l.text;
    }
    EXPECT_EQ(found, c.lines);
    const json doc = json::parse(r.data);
    const json& p = doc["problems"][0];
    EXPECT_EQ(p["status"], "failed");
    for (const json& f : p["footing_design"]["footings"]) EXPECT_EQ(f["status"], "failed") << f["footing"];
    for (const json& d : p["checks"]["design_ratios"])
      EXPECT_EQ(d["where"].get<std::string>().find("footing"), std::string::npos) << d;
    EXPECT_NE(r.page.find("DO NOT FIT AT THE MINIMUM CLEAR SPACING"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(AllDecks, FailureMessages, ::testing::ValuesIn(every_deck()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           std::string n = fs::path(i.param).stem().string();
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });


// ---------------------------------------------------------------------------
// A PNG decoder for 8-bit RGB and RGBA screenshots (zlib inflates, the row
// filters are undone here).
struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

Image read_png(const std::string& f) {
  Image img;
  if (f.size() < 8 || f.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return img;
  auto be32 = [&](size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(f[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(f[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(f[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(f[at + 3]));
  };
  std::string idat;
  int w = 0, h = 0, channels = 0;
  for (size_t p = 8; p + 8 <= f.size();) {
    const uint32_t len = be32(p);
    const std::string type = f.substr(p + 4, 4);
    if (type == "IHDR") {
      w = static_cast<int>(be32(p + 8));
      h = static_cast<int>(be32(p + 12));
      const int depth = static_cast<unsigned char>(f[p + 16]), color = static_cast<unsigned char>(f[p + 17]);
      if (depth != 8 || (color != 2 && color != 6)) return img;
      channels = color == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      idat += f.substr(p + 8, len);
    }
    p += 12 + len;
  }
  if (w <= 0 || h <= 0) return img;
  const size_t stride = static_cast<size_t>(w) * channels;
  std::vector<unsigned char> raw((stride + 1) * static_cast<size_t>(h));
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK) return img;
  std::vector<unsigned char> prev(stride, 0), cur(stride);
  img.rgb.reserve(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = raw.data() + y * (stride + 1);
    const int filter = row[0];
    for (size_t x = 0; x < stride; ++x) {
      const int a = x >= static_cast<size_t>(channels) ? cur[x - channels] : 0;
      const int b = prev[x];
      const int c = x >= static_cast<size_t>(channels) ? prev[x - channels] : 0;
      int pred = 0;
      if (filter == 1) pred = a;
      if (filter == 2) pred = b;
      if (filter == 3) pred = (a + b) / 2;
      if (filter == 4) {
        const int pp = a + b - c, pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
        pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
      }
      cur[x] = static_cast<unsigned char>(row[1 + x] + pred);
    }
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) img.rgb.push_back(cur[static_cast<size_t>(x) * channels + k]);
    prev = cur;
  }
  img.width = w;
  img.height = h;
  return img;
}

// ---------------------------------------------------------------------------
// Well-formedness: every tag closed in order, attributes quoted, '&' only in
// entities, nothing after the root.  The page is written as XHTML-compatible
// HTML so that the same check covers its SVG.

// An '&' must start an entity.
std::string bare_ampersand(const std::string& text) {
  for (size_t a = text.find('&'); a != std::string::npos; a = text.find('&', a + 1)) {
    const size_t semi = text.find(';', a);
    if (semi == std::string::npos || semi - a > 8) return "bare & in: " + text.substr(a, 20);
  }
  return "";
}

std::string well_formed(const std::string& page) {
  size_t p = page.find("<html");
  if (p == std::string::npos) return "no <html> element";
  std::vector<std::string> open;
  const std::regex attributes(R"((\s+[A-Za-z_:][-A-Za-z0-9_:.]*="[^"<]*")*\s*)");
  bool closed_root = false;
  while (true) {
    const size_t lt = page.find('<', p);
    const std::string text = page.substr(p, (lt == std::string::npos ? page.size() : lt) - p);
    if (std::string e = bare_ampersand(text); !e.empty()) return e;
    if (lt == std::string::npos) break;
    if (closed_root) return "content after the root";
    if (page.compare(lt, 4, "<!--") == 0) {
      const size_t end = page.find("-->", lt);
      if (end == std::string::npos) return "unclosed comment";
      p = end + 3;
      continue;
    }
    const size_t gt = page.find('>', lt);
    if (gt == std::string::npos) return "unclosed tag";
    std::string tag = page.substr(lt + 1, gt - lt - 1);
    p = gt + 1;
    if (!tag.empty() && tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return "mismatched </" + tag.substr(1) + ">";
      open.pop_back();
      closed_root = open.empty();
      continue;
    }
    const bool empty = !tag.empty() && tag.back() == '/';
    if (empty) tag.pop_back();
    const size_t end = tag.find_first_of(" \t\n");
    const std::string name = tag.substr(0, end);
    const std::string rest = end == std::string::npos ? "" : tag.substr(end);
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return "bad tag <" + tag + ">";
    if (!std::regex_match(rest, attributes)) return "bad attributes in <" + tag.substr(0, 60) + ">";
    if (std::string e = bare_ampersand(rest); !e.empty()) return e;
    if (!empty) open.push_back(name);
  }
  return open.empty() ? "" : "unclosed <" + open.back() + ">";
}

// The x attribute of the first <text> element whose content is `content`
// in `svg`; NaN when there is none.
double text_x(const std::string& svg, const std::string& content) {
  const std::regex text(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    if ((*it)[3] == content) return std::stod((*it)[1]);
  return std::nan("");
}

// The <svg> elements of the page, in order, with their aria-label.
std::vector<std::pair<std::string, std::string>> drawings(const std::string& page) {
  std::vector<std::pair<std::string, std::string>> out;
  for (size_t p = page.find("<svg "); p != std::string::npos; p = page.find("<svg ", p + 1)) {
    const size_t end = page.find("</svg>", p);
    const std::string svg = page.substr(p, end + 6 - p);
    const size_t l = svg.find("aria-label=\"");
    out.emplace_back(svg.substr(l + 12, svg.find('"', l + 12) - l - 12), svg);
  }
  return out;
}

TEST(ResultsPage, IsWellFormedAndDrawsTheDeckToScale) {
  TempDir dir;
  const ProgramRun r = run_example(dir, "bent3", "--html page.html");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(well_formed(r.page), "");
  EXPECT_EQ(r.page.find("<script"), std::string::npos);
  // Nothing is fetched: no sources, links or style URLs.
  for (const char* fetch : {" src=", " href=", "url(", "@import"}) EXPECT_EQ(r.page.find(fetch), std::string::npos) << fetch;
  const auto svgs = drawings(r.page);
  ASSERT_FALSE(svgs.empty());
  for (const auto& [label, svg] : svgs) EXPECT_EQ(well_formed("<html>" + svg + "</html>"), "") << label;

  // Elevation: the column labels sit midway down each column; bent3 has two
  // 18 ft spans and straight columns, so column 2 lies midway between 1 and 3.
  const std::string& elevation = svgs[0].second;
  EXPECT_EQ(svgs[0].first, "Bent elevation");
  const double x1 = text_x(elevation, "C1"), x2 = text_x(elevation, "C2"), x3 = text_x(elevation, "C3");
  EXPECT_NEAR((x2 - x1) / (x3 - x1), 18.0 / 36.0, 0.01);
  // The span dimensions print the deck's lengths.
  for (const char* dim : {">7 ft<", ">18 ft<"}) EXPECT_NE(elevation.find(dim), std::string::npos) << dim;

  // The moment envelope plot: its y axis read back from two tick labels,
  // the highest point of the group I curves is the largest G1 MAX.+ of the
  // cap moments table.
  const std::string* moments = nullptr;
  for (const auto& [label, svg] : svgs)
    if (label == "Cap moment envelopes") moments = &svg;
  ASSERT_NE(moments, nullptr);
  const std::regex tick(R"re(<text x="[-0-9.]+" y="([-0-9.]+)" class="tick" text-anchor="end">([-0-9.]+)</text>)re");
  std::vector<std::pair<double, double>> ticks;  // (pixel y, value)
  for (auto it = std::sregex_iterator(moments->begin(), moments->end(), tick); it != std::sregex_iterator(); ++it)
    ticks.emplace_back(std::stod((*it)[1]) - 3.0, std::stod((*it)[2]));  // labels sit 3 px below their line
  ASSERT_GE(ticks.size(), 2u);
  const double perPixel = (ticks.back().second - ticks.front().second) / (ticks.back().first - ticks.front().first);
  const std::regex g1(R"re(<polyline points="([^"]+)" class="g1"/>)re");
  double highest = 1e9;
  for (auto it = std::sregex_iterator(moments->begin(), moments->end(), g1); it != std::sregex_iterator(); ++it) {
    std::istringstream pts((*it)[1].str());
    for (std::string xy; pts >> xy;) highest = std::min(highest, std::stod(xy.substr(xy.find(',') + 1)));
  }
  const double plottedMax = ticks.front().second + (highest - ticks.front().first) * perPixel;
  const auto lines = testing::report_lines(r.report);
  double tableMax = -1e9;
  bool inTable = false;
  for (const auto& l : lines) {
    if (l.text.find("CAP MOMENTS AND SHEARS") != std::string::npos) inTable = true;
    if (l.text.find("CAP DESIGN DATA") != std::string::npos) inTable = false;
    const std::string& t = l.text;
    if (inTable && t.size() > 80 && (t[0] == 'P' || t[0] == 'C') && std::isdigit(static_cast<unsigned char>(t[2])))
      tableMax = std::max(tableMax, std::atof(t.substr(16, 10).c_str()));  // G1 MAX.+
  }
  EXPECT_NEAR(plottedMax, tableMax, 0.5);
}

// A real browser draws the page: headless Chromium takes a screenshot, which
// must not be blank, and reports no page error.
TEST(ResultsPage, RendersInABrowser) {
  if (std::system("command -v chromium > /dev/null 2>&1") != 0) GTEST_SKIP() << "chromium is not installed";
  TempDir dir;
  const ProgramRun r = run_example(dir, "bent3", "--html page.html");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string cmd = "cd '" + dir.path.string() +
                          "' && timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic "
                          "--no-first-run --disable-background-networking --disable-component-update --disable-sync "
                          "--user-data-dir=ud --window-size=1000,1400 --enable-logging=stderr --v=0 "
                          "--screenshot=shot.png file://" +
                          (dir / "page.html").string() + " > chrome.out 2> chrome.err";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << slurp(dir / "chrome.err");
  const std::string log = slurp(dir / "chrome.err");
  EXPECT_EQ(log.find(":CONSOLE"), std::string::npos) << log;
  EXPECT_EQ(log.find("Failed to load resource"), std::string::npos) << log;
  const Image img = read_png(slurp(dir / "shot.png"));
  ASSERT_GT(img.width, 0) << "no PNG screenshot";
  // Dark pixels (lines and text) make up a visible share of the picture.
  long dark = 0;
  for (size_t k = 0; k + 2 < img.rgb.size(); k += 3)
    if (img.rgb[k] < 128 && img.rgb[k + 1] < 128 && img.rgb[k + 2] < 128) ++dark;
  const double share = static_cast<double>(dark) / (static_cast<double>(img.width) * img.height);
  EXPECT_GT(share, 0.005) << "the screenshot is blank";
}

// ---------------------------------------------------------------------------
// Options and failures.

struct OptionCase {
  const char* options;
  int status;
  const char* message;  // in the error output; "" for a clean run
  bool page, data;
};

TEST(CompanionOptions, OrderRepeatsAndFailures) {
  const OptionCase cases[] = {
      {"--json data.json --html page.html", 0, "", true, true},
      {"--html page.html", 0, "", true, false},
      {"--json data.json", 0, "", false, true},
      {"--json data.json --json other.json", 2, "--json given twice", false, false},
      {"--html", 2, "--html needs a file name", false, false},
      {"--pdf x.pdf", 2, "unknown option", false, false},
      {"--html bent3.dat", 1, "it is the input file", false, false},
      {"--json bent3.rpt", 1, "it is the report file", false, false},
      {"--json page.html --html page.html", 1, "it is the page file", false, false},
      {"--html missing/page.html", 1, "cannot write page file \"missing/page.html\"", false, false},
  };
  for (const OptionCase& c : cases) {
    TempDir dir;
    const ProgramRun r = run_example(dir, "bent3", c.options);
    SCOPED_TRACE(c.options);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (*c.message) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(!r.page.empty(), c.page);
    EXPECT_EQ(!r.data.empty(), c.data);
  }
  // A page that cannot be written leaves the report complete.
  TempDir a, b;
  const ProgramRun failed = run_example(a, "bent3", "--html missing/page.html");
  const ProgramRun plain = run_example(b, "bent3", "");
  EXPECT_FALSE(failed.report.empty());
  EXPECT_EQ(failed.report.size(), plain.report.size());
}

// What the reader says about a deck reaches the data file and the page: a
// card that is not a header card is a rejected problem of its own with the
// reason beside its error line, and a letter taken as another is a warning
// of its problem that the report does not print.
TEST(DeckMessages, ReachTheDataFileAndThePage) {
  TempDir dir, source;
  std::string junk = "JUNK  77\n";
  std::string deck = testing::slurp(fs::path(BENT_EXAMPLES_DIR) / "bent3.dat");
  deck[deck.find(" 1DDDL") + 5] = 's';
  testing::spit(source / "odd.dat", junk + deck + "JUNK  78\n");
  const ProgramRun r = run_deck(dir, source / "odd.dat", "--html page.html --json data.json");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.data);
  // The junk card after the problem is a rejected problem of its own; the
  // problem before it stays completed.
  ASSERT_EQ(doc["problems"].size(), 3u);
  EXPECT_EQ(doc["problems"][2]["number"], "78");
  EXPECT_EQ(doc["problems"][2]["status"], "rejected");
  EXPECT_EQ(doc["problems"][2]["messages"][0]["text"], "ERROR PROBLEM NUMBER   78, LINE JUNK, *B03");
  const json& junkProblem = doc["problems"][0];
  EXPECT_EQ(junkProblem["number"], "77");
  EXPECT_EQ(junkProblem["status"], "rejected");
  ASSERT_EQ(junkProblem["messages"].size(), 2u);
  EXPECT_EQ(junkProblem["messages"][0]["text"], "ERROR PROBLEM NUMBER   77, LINE JUNK, *B03");
  EXPECT_EQ(junkProblem["messages"][0]["printed"], true);
  const std::string why = junkProblem["messages"][1]["text"];
  EXPECT_EQ(why.rfind("line 1 holds \"JUNK\" in columns 1-4 where a problem header card is expected", 0), 0u) << why;
  EXPECT_EQ(junkProblem["messages"][1]["printed"], false);

  const json& bent = doc["problems"][1];
  EXPECT_EQ(bent["number"], "101");
  EXPECT_EQ(bent["status"], "completed");
  ASSERT_FALSE(bent["messages"].empty());
  const json& warning = bent["messages"][0];
  EXPECT_EQ(warning["kind"], "warning");
  EXPECT_EQ(warning["printed"], false);
  EXPECT_EQ(warning["member"]["type"], "problem");
  const std::string words =
      "card 1 (design data) at line 3: METHOD in column 6 holds \"s\": any character but S is taken as L: load factor "
      "design.";
  EXPECT_EQ(warning["text"], words);
  EXPECT_NE(r.err.find("problem 101: warning: " + words + "\n"), std::string::npos) << r.err;
  EXPECT_NE(r.page.find("METHOD in column 6 holds"), std::string::npos);
  EXPECT_EQ(r.report.find("METHOD"), std::string::npos);
}

}  // namespace
}  // namespace bent
