// The run loop over the problems of an input, the run's date and time, and
// the program's behaviour on malformed input files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <sstream>

#include "input/deck_fixture.hpp"
#include "run/run_loop.hpp"

namespace bent {
namespace {

struct Outcome {
  int status;
  std::string report;
  std::string err;
};

Outcome run_text(const std::string& text) {
  auto s = std::make_unique<Store>();
  Report rep;
  rep.keep_copy(true);
  CardInput cards(text, "fixture.dat");
  std::ostringstream err;
  int status = run_problems(*s, rep, cards, "01-JAN-99", "12:00:00", err);
  return {status, rep.stored(), err.str()};
}

TEST(RunStamp, DateAndTimeFormats) {
  struct Case {
    int year, mon, mday, hour, min, sec;
    const char *date, *time;
  };
  const Case cases[] = {
      {2008, 2, 5, 9, 4, 7, "05-MAR-08", "09:04:07"},
      {2000, 0, 1, 0, 0, 0, "01-JAN-00", "00:00:00"},
      {2099, 11, 31, 23, 59, 59, "31-DEC-99", "23:59:59"},
      {2024, 8, 15, 12, 30, 5, "15-SEP-24", "12:30:05"},
  };
  for (const auto& c : cases) {
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.mon;
    t.tm_mday = c.mday;
    t.tm_hour = c.hour;
    t.tm_min = c.min;
    t.tm_sec = c.sec;
    RunStamp st = run_stamp(t);
    EXPECT_EQ(st.RUNDATE, c.date);
    EXPECT_EQ(st.RUNTIME, c.time);
  }
  RunStamp now = run_stamp_now();
  ASSERT_EQ(now.RUNDATE.size(), 9u);
  ASSERT_EQ(now.RUNTIME.size(), 8u);
  EXPECT_EQ(now.RUNDATE[2], '-');
  EXPECT_EQ(now.RUNTIME[5], ':');
}

TEST(RunLoop, ReadsEveryProblemAndClosesTheReport) {
  Outcome o = run_text(testing::small_deck("   1").text() + testing::small_deck("   2").text() +
                       testing::small_deck("   3").text());
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  int banners = 0;
  for (const auto& r : testing::report_records(o.report)) {
    if (r.find("KELMORA DEPARTMENT OF TRANSPORTATION") != std::string::npos) {
      ++banners;
      EXPECT_EQ(r.substr(0, 10), "001-JAN-99");
    }
  }
  EXPECT_EQ(banners, 3);
  ASSERT_GE(o.report.size(), 2u);
  EXPECT_EQ(o.report.substr(o.report.size() - 2), "\r\n");  // the final line feed of the closed report
}

TEST(RunLoop, EmptyInputGivesAnEmptyReport) {
  Outcome o = run_text("");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.report, "");
}

TEST(RunLoop, UnreadableFieldEndsTheRunKeepingTheReport) {
  testing::Deck d = testing::small_deck();
  d.set(1, 18, 4, "3O00");
  Outcome o = run_text(d.text() + testing::small_deck("  12").text());
  EXPECT_NE(o.status, 0);
  EXPECT_NE(o.err.find("\"fixture.dat\""), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("line 2"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find(d.cards[1]), std::string::npos) << o.err;
  // The banner stays; no error line, no further problem; the report is closed.
  const auto recs = testing::report_records(o.report);
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(o.report.find("ERROR"), std::string::npos);
  EXPECT_EQ(o.report.substr(o.report.size() - 2), "\r\n");
}

// A deck written with other line conventions reads exactly as the plain one.
TEST(RunLoop, LineConventionsDoNotChangeTheReport) {
  const std::string plain = testing::small_deck().text() + testing::small_deck("  12").text();
  const Outcome expected = run_text(plain);
  ASSERT_EQ(expected.status, 0);

  std::string crlf, padded;
  for (char c : plain) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::istringstream lines(plain);
  for (std::string line; std::getline(lines, line);) {
    line.resize(80, ' ');
    padded += line + "\tcomment beyond column 80 \x01\xff\r\n";
  }
  const std::string variants[] = {crlf, plain.substr(0, plain.size() - 1), crlf.substr(0, crlf.size() - 2), padded};
  int k = 0;
  for (const auto& v : variants) {
    Outcome o = run_text(v);
    EXPECT_EQ(o.status, 0) << k;
    EXPECT_EQ(o.report, expected.report) << "variant " << k;
    ++k;
  }
}

// Absurd but readable loads overflow single precision.  The case that first
// gives a value that is not finite is named in one error line instead of
// printing asterisks; the rest of the problem is skipped and the next
// problem is analysed as usual.
TEST(RunLoop, ResultsThatAreNotFiniteRejectTheProblem) {
  struct Case {
    const char* what;
    testing::Deck deck;
    const char* line;
  };
  testing::Deck dead = testing::small_deck("  21");
  dead.set(51, 9, 6, "1.E38");  // Inf in the dead load case
  testing::Deck settle = testing::small_deck("  22");
  settle.set(32, 60, 5, "1E39");  // F5.3 reads 1E36: NaN in the settlement case
  const Case cases[] = {
      {"dead load", dead, "0ERROR PROBLEM NUMBER   21, DEAD LOAD TOTAL RESULTS ARE NOT FINITE, CHECK THE LOADS"},
      {"settlement", settle, "0ERROR PROBLEM NUMBER   22, FOOT. SETTLEMENT RESULTS ARE NOT FINITE, CHECK THE LOADS"},
  };
  const Outcome good = run_text(testing::small_deck("  23").text());
  const auto good_recs = testing::report_records(good.report);
  for (const Case& c : cases) {
    Outcome o = run_text(c.deck.text() + testing::small_deck("  23").text());
    EXPECT_EQ(o.status, 0) << c.what;
    const auto recs = testing::report_records(o.report);
    int errors = 0;
    size_t at = 0;
    for (size_t k = 0; k < recs.size(); ++k) {
      EXPECT_EQ(recs[k].find('*' + std::string(9, '*')), std::string::npos) << c.what << ": " << recs[k];
      if (recs[k].find("ERROR") != std::string::npos) {
        ++errors;
        EXPECT_EQ(recs[k], c.line) << c.what;
        at = k;
      }
    }
    EXPECT_EQ(errors, 1) << c.what;
    // After the error line comes the next problem, whole and as on its own.
    ASSERT_GE(recs.size(), at + good_recs.size()) << c.what;
    EXPECT_TRUE(std::equal(good_recs.begin(), good_recs.end(), recs.end() - static_cast<long>(good_recs.size())))
        << c.what;
    EXPECT_NE(recs[at + 1].find("KELMORA"), std::string::npos) << c.what;
  }
}

// A full disk: the message names the report file and gives the system's reason.
TEST(RunLoop, ReportThatCannotBeWrittenIsNamedWithItsReason) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full on this system";
  auto s = std::make_unique<Store>();
  std::ostringstream err;
  int status = 0;
  {
    Report rep(full, "bent.rpt");
    CardInput cards(testing::small_deck().text(), "fixture.dat");
    status = run_problems(*s, rep, cards, "01-JAN-99", "12:00:00", err);
  }
  std::fclose(full);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("\"bent.rpt\""), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(std::strerror(ENOSPC)), std::string::npos) << err.str();
}

TEST(RunLoop, MalformedInputNeverCrashes) {
  // Deterministic pseudo-random bytes, with and without line feeds.
  std::uint32_t x = 12345;
  auto next = [&x] {
    x = x * 1664525u + 1013904223u;
    return static_cast<char>(x >> 24);
  };
  std::string noise, lines, nuls(5000, '\0');
  for (int k = 0; k < 200000; ++k) noise += next();
  for (int k = 0; k < 20000; ++k) {
    char c = next();
    lines += (k % 37 == 0) ? '\n' : c;
  }
  // A header followed by noise; a deck whose cards carry bytes above 127 and
  // NUL bytes in text fields.
  std::string header_noise = "*B03   1\n" + lines;
  testing::Deck d = testing::small_deck();
  d.cards[0] = std::string("*B03\xe9\0\x01X TITLE \xff\xfe", 16);
  std::string text_bytes = d.text();
  const std::string inputs[] = {noise, lines, nuls, header_noise, text_bytes, std::string(1 << 16, '\n')};
  int k = 0;
  for (const auto& in : inputs) {
    Outcome o = run_text(in);
    if (o.status != 0) {
      EXPECT_NE(o.err.find("fixture.dat"), std::string::npos) << k;
    }
    ++k;
  }
  // The deck with odd title bytes is read as a good problem.
  Outcome o = run_text(text_bytes);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.report.find("ERROR"), std::string::npos);
}

}  // namespace
}  // namespace bent
