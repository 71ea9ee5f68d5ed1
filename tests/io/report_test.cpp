// Carriage-control storage of report records.
#include <gtest/gtest.h>

#include "io/report.hpp"

namespace bent {
namespace {

TEST(Report, CarriageControlStorage) {
  Report rep;
  rep.keep_copy(true);
  rep.record("1TITLE");
  rep.record("0NEXT");
  rep.close();
  EXPECT_EQ(rep.stored(), "\fTITLE\r\n\nNEXT\r\n");
}

TEST(Report, FirstRecordAndSingleSpacing) {
  struct Case {
    std::vector<std::string> recs;
    std::string stored;
  };
  const Case cases[] = {
      {{"0A", " B"}, "\nA\r\nB\r\n"},         // a first '0' record gets one line feed
      {{" A", "XB", "1C"}, "A\r\nB\r\fC\r\n"},  // unknown controls single-space
      {{"", " A"}, "\r\nA\r\n"},               // an empty record is an empty line
      {{}, ""},                                 // no records: an empty report
  };
  for (const auto& c : cases) {
    Report rep;
    rep.keep_copy(true);
    for (const auto& r : c.recs) rep.record(r);
    rep.close();
    EXPECT_EQ(rep.stored(), c.stored);
  }
}

TEST(Report, LayoutsGoThroughTheWriter) {
  Report rep;
  rep.keep_copy(true);
  rep.put("('0',A4,I4/' ',F6.2)", {"ABCD", 12, 1.5f});
  rep.close();
  EXPECT_EQ(rep.stored(), "\nABCD  12\r\n  1.50\r\n");
}

}  // namespace
}  // namespace bent
