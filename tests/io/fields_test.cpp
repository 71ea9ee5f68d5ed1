// Field conversion: the writer and reader every card, deck record and report
// line goes through, with its layouts compiled once and kept by their text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "io/fields.hpp"

namespace bent {
namespace {

struct RealCase {
  float value;
  int w, d;
  const char* text;
};

TEST(FieldWriter, RealFields) {
  const RealCase cases[] = {
      {0.35f, 5, 2, " 0.35"},   {0.35f, 3, 2, ".35"},      {-0.35f, 4, 2, "-.35"},
      {-0.35f, 5, 2, "-0.35"},  {3000.0f, 6, 0, " 3000."},  {0.004f, 5, 2, " 0.00"},
      {100000.0f, 6, 0, "******"}, {99999.5f, 6, 0, "******"}, {12.345f, 8, 3, "  12.345"},
      {-12.3456f, 9, 3, "  -12.346"}, {0.125f, 5, 2, " 0.13"},  {2.5f, 4, 0, "  3."},
      {-0.0004f, 6, 3, " 0.000"}, {1.0e30f, 10, 3, "**********"}, {0.05f, 5, 3, "0.050"},
      {641.9f, 10, 3, "   641.900"}, {9.9996f, 6, 3, "10.000"}, {9.9996f, 5, 3, "*****"},
      {57619.03125f, 11, 5, "57619.03125"}, {-1.5f, 3, 1, "***"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_real(c.value, c.w, c.d), c.text) << c.value << " F" << c.w << "." << c.d;
  }
}

TEST(FieldWriter, IntegerAndTextFields) {
  EXPECT_EQ(format_int(12345, 4), "****");
  EXPECT_EQ(format_int(5, 2, 2), "05");
  EXPECT_EQ(format_int(0, 2, 2), "00");
  EXPECT_EQ(format_int(-5, 4), "  -5");
  EXPECT_EQ(format_int(-15, 2), "**");
  EXPECT_EQ(format_int(7, 3, 2), " 07");
  EXPECT_EQ(format_text("AB", 4), "  AB");
  EXPECT_EQ(format_text("ABCDEF", 4), "ABCD");
  EXPECT_EQ(format_text("ABCD", 4), "ABCD");
}

TEST(FieldWriter, LayoutStopsAtFirstItemWithoutValue) {
  // Literal text and blanks before the first unfed item are still written.
  EXPECT_EQ(format_record("('0',I2,2X,A1,15F8.3)", {11, 'C', 6.0f, 0.5f}), "011  C   6.000   0.500");
  EXPECT_EQ(format_record("('0','GROUP',I2,' WIND',2I2,2X,I2)", {2, 1}), "0GROUP 2 WIND 1");
  EXPECT_EQ(format_record("(' ',4F8.3,8X,10F8.3)", {1.0f}), "    1.000");
  EXPECT_EQ(format_record("('0',I2,2X,I1,' SAME AS CANTILEVER  ',A1)", {14, 5, '1'}),
            "014  5 SAME AS CANTILEVER  1");
  EXPECT_EQ(format_record("' ',A1,3(1X,A1),I3,3I4,2('-',I2.2)", {'D', 'D', 'D', 'L', 2, 3, 3, 30, 15, 0}),
            " D D D L  2   3   3  30-15-00");
  // The first of the 50 blanks is the carriage control: the text starts at
  // print position 50.
  EXPECT_EQ(format_record("(50X,'REVISED:  JUNE 30, 2008')"), std::string(50, ' ') + "REVISED:  JUNE 30, 2008");
}

TEST(FieldWriter, SlashAndReversionMakeNewRecords) {
  RecordList out;
  write_layout(out, "('1',57X,'MEMBER PROPERTIES'/'0',57X,'COLUMN PROPERTIES')");
  ASSERT_EQ(out.records.size(), 2u);
  EXPECT_EQ(out.records[0], std::string("1") + std::string(57, ' ') + "MEMBER PROPERTIES");
  EXPECT_EQ(out.records[1], std::string("0") + std::string(57, ' ') + "COLUMN PROPERTIES");

  // More values than the layout holds: the layout starts again at its last
  // top-level group.
  RecordList rev;
  write_layout(rev, "(' ','X',2(I2))", {1, 2, 3, 4, 5});
  ASSERT_EQ(rev.records.size(), 3u);
  EXPECT_EQ(rev.records[0], " X 1 2");
  EXPECT_EQ(rev.records[1], " 3 4");
  EXPECT_EQ(rev.records[2], " 5");

  // Without a group the whole layout is used again.
  RecordList whole;
  write_layout(whole, "(' ',2I3)", {1, 2, 3});
  ASSERT_EQ(whole.records.size(), 2u);
  EXPECT_EQ(whole.records[1], "   3");

  // A group of literals only cannot take values: no endless output.
  RecordList lit;
  write_layout(lit, "(' ',I2,('AB'))", {1, 2});
  EXPECT_LE(lit.records.size(), 2u);

  // Quotes inside literals, doubled.
  EXPECT_EQ(format_record("(' ','IT''S',I2)", {3}), " IT'S 3");
  EXPECT_EQ(format_record("(' ',\"A,B(\",I2)", {3}), " A,B( 3");
  // A leading slash gives an empty record first.
  RecordList lead;
  write_layout(lead, "(/' ','X')");
  ASSERT_EQ(lead.records.size(), 2u);
  EXPECT_EQ(lead.records[0], "");
  EXPECT_EQ(lead.records[1], " X");
}

TEST(FieldReader, IntegerFields) {
  struct Case {
    const char* field;
    int value;
  };
  const Case good[] = {{" 1 2", 12},          {"1 ", 1},
                       {"  -5", -5},          {"    ", 0},
                       {"+7", 7},             {"", 0},
                       {"2147483647", 2147483647},  // I11 and I14 limits of a 32-bit integer
                       {"-2147483648", -2147483647 - 1},
                       {"-0002147483648", -2147483647 - 1},
                       {"+0002147483647", 2147483647}};
  for (const auto& c : good) {
    bool ok = false;
    EXPECT_EQ(read_int(c.field, ok), c.value) << c.field;
    EXPECT_TRUE(ok) << c.field;
  }
  for (const char* bad : {"1.", "A", "1-", "\t1", "99999999999", "2147483648", "-2147483649", "-0002147483649"}) {
    bool ok = true;
    read_int(bad, ok);
    EXPECT_FALSE(ok) << bad;
  }
}

TEST(FieldReader, RealFields) {
  struct Case {
    const char* field;
    int d;
    float value;
  };
  const Case good[] = {
      {"12.5 ", 3, 12.5f},  {"  125", 3, 0.125f},  {"3000", 0, 3000.0f}, {"250", 2, 2.5f},
      {"25   ", 3, 0.025f}, {"1.5E2 ", 2, 150.0f}, {"-.5", 1, -0.5f},     {"     ", 3, 0.0f},
      {"00000650", 8, 0.0000065f}, {"1.5D2", 2, 150.0f}, {"1.5+2", 1, 150.0f}, {"15E2", 2, 15.0f},
      {"2.5-1", 3, 0.25f}, {"-", 2, 0.0f}, {".", 2, 0.0f}, {"1 0 0.", 3, 100.0f}, {"  110", 2, 1.1f},
      {"1e1", 0, 10.0f},
  };
  for (const auto& c : good) {
    bool ok = false;
    EXPECT_EQ(read_real(c.field, c.d, ok), c.value) << c.field;
    EXPECT_TRUE(ok) << c.field;
  }
  for (const char* bad : {"1.2.3", "X", "1.5E", "E5", "1,5", "1E99", "1.5E+", "--1"}) {
    bool ok = true;
    read_real(bad, 2, ok);
    EXPECT_FALSE(ok) << bad;
  }
}

TEST(FieldReader, CardLayouts) {
  // A header card: mark, problem number and the title of columns 9-80.
  char mark[4], prob[4], title[72];
  std::string card = "*B03   1THREE COLUMN BENT";
  ASSERT_TRUE(read_layout(card, "A4,A4,A72", {Target(mark, 4), Target(prob, 4), Target(title, 72)}));
  EXPECT_EQ(std::string(mark, 4), "*B03");
  EXPECT_EQ(std::string(prob, 4), "   1");
  EXPECT_EQ(std::string(title, 72), "THREE COLUMN BENT" + std::string(55, ' '));
  // A text field wider than its target keeps its rightmost characters.
  char two[2];
  ASSERT_TRUE(read_layout("ABCD", "A4", {Target(two, 2)}));
  EXPECT_EQ(std::string(two, 2), "CD");

  // An empty line read by ten numeric fields gives zeros.
  int a[5] = {9, 9, 9, 9, 9};
  float f[5] = {9, 9, 9, 9, 9};
  ASSERT_TRUE(read_layout("", "5I2,5F4.1", {a[0], a[1], a[2], a[3], a[4], f[0], f[1], f[2], f[3], f[4]}));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(a[k], 0);
    EXPECT_EQ(f[k], 0.0f);
  }

  // Skipped columns, repeat groups, implied decimals.
  int n1 = 0, n2 = 0, n3 = 0;
  float x = 0, y = 0;
  ASSERT_TRUE(read_layout("12xx1 1502 2.5", "I2,2X,2(I1,F4.1)", {n1, n2, x, n3, y}));
  EXPECT_EQ(n1, 12);
  EXPECT_EQ(n2, 1);
  EXPECT_EQ(x, 15.0f);
  EXPECT_EQ(n3, 2);
  EXPECT_EQ(y, 2.5f);

  // An unreadable field names its column.
  ReadError err;
  int k1 = 0;
  float v = 0;
  EXPECT_FALSE(read_layout("01ABCD", "I2,F4.1", {k1, v}, &err));
  EXPECT_EQ(err.column, 3);
  EXPECT_EQ(err.field, "ABCD");
}

}  // namespace
}  // namespace bent

namespace bent {
namespace {

TEST(FieldLayout, FieldsAndTheirColumns) {
  auto f = layout_fields("('3',A1,A4,I2,4A1,2(F9.3,F10.3),2X,F2.0)");
  ASSERT_EQ(f.size(), 12u);
  EXPECT_EQ(f[0].letter, 'A');
  EXPECT_EQ(f[0].column, 2);  // after the literal '3'
  EXPECT_EQ(f[1].column, 3);
  EXPECT_EQ(f[2].letter, 'I');
  EXPECT_EQ(f[2].column, 7);
  EXPECT_EQ(f[7].column, 13);
  EXPECT_EQ(f[7].w, 9);
  EXPECT_EQ(f[7].d, 3);
  EXPECT_EQ(f[10].column, 41);
  EXPECT_EQ(f[11].column, 53);  // two blanks skipped
  EXPECT_EQ(f[11].d, 0);
}

}  // namespace
}  // namespace bent

namespace bent {
namespace {

// Rounding of every printed real: the fast path for up to 8 decimals must
// agree with rounding the exact decimal value of the float, halves away
// from zero.
TEST(FieldWriter, RoundingAgreesWithExactDecimalExpansion) {
  unsigned seed = 12345u;
  for (int k = 0; k < 20000; ++k) {
    seed = seed * 1103515245u + 12345u;
    float v = static_cast<float>(static_cast<int>(seed >> 8) % 2000000 - 1000000) / 1024.0f;
    if (k % 3 == 0) v = v / 97.0f;
    for (int d : {0, 1, 2, 3, 4}) {
      char exact[200];
      std::snprintf(exact, sizeof exact, "%.60f", static_cast<double>(v));
      // Reference: long-hand rounding of the exact expansion.
      std::string t(exact);
      bool neg = t[0] == '-';
      if (neg) t.erase(0, 1);
      size_t pt = t.find('.');
      std::string dig = t.substr(0, pt) + t.substr(pt + 1, static_cast<size_t>(d));
      if (t[pt + 1 + static_cast<size_t>(d)] >= '5') {
        int i = static_cast<int>(dig.size()) - 1;
        while (i >= 0 && dig[static_cast<size_t>(i)] == '9') dig[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
          dig.insert(0, 1, '1');
          ++pt;
        } else {
          ++dig[static_cast<size_t>(i)];
        }
      }
      std::string ip = dig.substr(0, pt), dp = dig.substr(pt);
      ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
      bool zero = ip.empty() && dp.find_first_not_of('0') == std::string::npos;
      std::string ref = std::string(neg && !zero ? "-" : "") + (ip.empty() ? "0" : ip) + "." + dp;
      std::string got = format_real(v, 30, d);
      ASSERT_EQ(got.substr(got.find_first_not_of(' ')), ref) << v << " d=" << d;
    }
  }
}

}  // namespace
}  // namespace bent

namespace bent {
namespace {

// A layout is compiled once and kept by its text: a layout built at run
// time in a buffer that is then rewritten (same address, other text) is
// read afresh.
TEST(FieldLayout, KeptByItsTextNotItsPlace) {
  std::string layout = "(' ',I3,'A')";
  EXPECT_EQ(format_record(layout, {7}), "   7A");
  layout.replace(0, layout.size(), "(' ',I4,'B')");
  EXPECT_EQ(format_record(layout, {7}), "    7B");
  layout.replace(0, layout.size(), "(' ',I3,'A')");
  EXPECT_EQ(format_record(layout, {8}), "   8A");
  int n = 0;
  float v = 0;
  std::string in = "I2,F3.1";
  ASSERT_TRUE(read_layout("12345", in, {n, v}));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(v, 34.5f);
  in.replace(0, in.size(), "I1,F3.1");
  ASSERT_TRUE(read_layout("12345", in, {n, v}));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(v, 23.4f);
}

// A sink that writes a line of its own while it takes one: each writer
// keeps its own record.
TEST(FieldWriter, ASinkMayWriteWhileItTakesARecord) {
  struct Echo final : RecordSink {
    RecordList inner;
    std::vector<std::string> outer;
    void record(std::string_view rec) override {
      write_layout(inner, "('0','SEEN',I4)", {static_cast<int>(rec.size())});
      outer.emplace_back(rec);
    }
  } echo;
  write_layout(echo, "(' ',2F8.2/' ',A5)", {1.5f, -2.25f, "ABC"});
  ASSERT_EQ(echo.outer.size(), 2u);
  EXPECT_EQ(echo.outer[0], "     1.50   -2.25");
  EXPECT_EQ(echo.outer[1], "   ABC");
  ASSERT_EQ(echo.inner.records.size(), 2u);
  EXPECT_EQ(echo.inner.records[0], "0SEEN  17");
  EXPECT_EQ(echo.inner.records[1], "0SEEN   6");
}

// Whether a value fits its field is exactly whether the writer prints it
// without asterisks.
TEST(FieldWriter, FitsExactlyWhenWrittenWithoutAsterisks) {
  const float reals[] = {0.0f, -0.0f, 0.004f, -0.004f, 0.35f, -0.35f, 9.9996f, 99.95f, -99.95f, 12345.678f,
                         1e30f, -1e-30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  for (float v : reals) {
    for (int w = 0; w <= 12; ++w) {
      for (int d : {0, 1, 2, 3, 7, 61}) {
        const std::string text = format_real(v, w, d);
        EXPECT_EQ(real_fits(v, w, d), w > 0 && text.find('*') == std::string::npos) << v << " F" << w << "." << d;
      }
    }
  }
  for (int v : {0, 7, -7, 99, -99, 100, 12345, -2147483647 - 1, 2147483647}) {
    for (int w = 0; w <= 12; ++w) {
      for (int m : {0, 2, 5}) {
        const std::string text = format_int(v, w, m);
        EXPECT_EQ(int_fits(v, w, m), w > 0 && text.find('*') == std::string::npos) << v << " I" << w << "." << m;
      }
    }
  }
}

// A real of up to 2^24 in its digits and ten to the power of at most 10 is
// read by one float operation; it must give the correctly rounded value of
// its decimal text, as strtof does, for every way it can be punched.
TEST(FieldReader, RealsAsTheirCorrectlyRoundedValue) {
  unsigned seed = 2024u;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 4;
  };
  int checked = 0;
  for (int k = 0; k < 40000; ++k) {
    // Digits around the exact limit of 2^24 and well below it.
    const unsigned long m = k % 4 == 0 ? 16777216ul - 50ul + next() % 100ul : next() % (k % 4 == 1 ? 100000ul : 20000000ul);
    const std::string digits = std::to_string(m);
    const int e = static_cast<int>(next() % 25) - 12;  // the value is digits x 10^e
    const bool neg = next() % 3 == 0;
    std::string field = neg ? "-" : "";
    int d = 0;
    int scale = e;  // the power of ten the digits take: digits x 10^scale
    switch (k % 3) {
      case 0:  // implied decimals
        if (e > 0) continue;
        field += digits;
        d = -e;
        break;
      case 1: {  // a punched point (d does not count)
        if (e > 0 || -e > static_cast<int>(digits.size())) continue;
        const size_t intDigits = digits.size() - static_cast<size_t>(-e);
        field.append(digits, 0, intDigits);
        field += '.';
        field.append(digits, intDigits, std::string::npos);
        d = static_cast<int>(next() % 4);
        break;
      }
      default:  // an exponent, the implied decimals still counted
        field += digits;
        field += 'E';
        field += std::to_string(e);
        d = static_cast<int>(next() % 4);
        scale = e - d;
        break;
    }
    std::string decimal = neg ? "-" : "";
    decimal += digits;
    decimal += 'e';
    decimal += std::to_string(scale);
    const float want = std::strtof(decimal.c_str(), nullptr);
    bool ok = false;
    const float got = read_real(field, d, ok);
    ASSERT_TRUE(ok) << field;
    ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << field << " d=" << d << " got " << got << " want " << want;
    ++checked;
  }
  EXPECT_GT(checked, 20000);
}

}  // namespace
}  // namespace bent
