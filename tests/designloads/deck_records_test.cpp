// Every record kind of the three design decks: written text in its columns,
// and every field read back by the design stages' readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "designloads/deck.hpp"

namespace bent {
namespace {

// Resizes to exactly len, filling with blanks or cutting off the end, so an expected record can be
// compared with the fixed-width text the writers produce, trailing blanks included.
std::string padded(std::string text, size_t len) {
  text.resize(len, ' ');
  return text;
}

// One header and two point records go into a single deck, are checked as text, and are read back;
// readers count records from 1, so the header is record 1, C12 is record 2 and P 7 is record 3.
TEST(CapDeckRecords, HeaderAndPointRoundTrip) {
  Deck deck;
  CapHeader h;
  h.NREC = 37;
  h.FY = 60.0f;
  h.FS = 24.0f;
  h.FPC = 4.5f;
  h.FC = 1.8f;
  h.N = 7.9f;
  h.TOPCL = 2.25f;
  h.DINCR = 3.5f;
  h.MINSSP = 4.75f;
  h.MINSZ = 5;
  h.MINNO = 3;
  h.MAINSZ = 14;
  h.MAXTOP = 8;
  h.MAXBOT = 9;
  h.STRSZ = 4;
  h.BOTCL = 1.75f;
  h.Z = 130.0f;
  h.ES = 29000.0f;
  h.lines = 17;
  put_cap_header(deck, h);
  CapPoint p;
  p.MPOS = 1234.5f;
  p.MNEG = -987.125f;
  p.UPOS = 55.25f;
  p.UNEG = -0.5f;
  p.VL = 321.75f;
  p.VR = 12.5f;
  p.width = 3.75f;
  p.depth = 4.125f;
  // C12 is written before P 7, so deck[1] holds C12. A two-digit number fills the label's last two
  // characters, and a one-digit number leaves a blank after the letter.
  put_cap_point(deck, 'C', 12, p);
  put_cap_point(deck, 'P', 7, p);

  // Columns: 1-2 N, 3-8 FY, 9-14 FS, 15-19 F'C, 20-24 FC, 25-28 N, 29-32 TOPCL,
  // 33-36 DINCR, 37-40 MINSSP, 41-52 six bar fields, 53-56 BOTCL, 57-60 Z,
  // 61-66 ES, 67-68 line count.
  EXPECT_EQ(deck[0].text, padded("3760.00024.0004.5001.800 7.92.253.504.75 5 314 8 9 41.75130.29000.17", 75));
  // After the label come the four moments with three decimals, the two shears with three decimals,
  // then width and depth. The record fills 75 characters with no trailing padding.
  EXPECT_EQ(deck[1].text, "C12  1234.500  -987.125    55.250    -0.500  321.750   12.500  3.750  4.125");
  EXPECT_EQ(deck[1].text.size(), 75u);

  CapHeader hr;
  // Record 1 is deck[0]; every reader in this file takes this 1-based index.
  ASSERT_TRUE(read_cap_header(deck, 1, hr));
  EXPECT_EQ(hr.NREC, 37);
  EXPECT_FLOAT_EQ(hr.FY, 60.0f);
  EXPECT_FLOAT_EQ(hr.FS, 24.0f);
  EXPECT_FLOAT_EQ(hr.FPC, 4.5f);
  EXPECT_FLOAT_EQ(hr.FC, 1.8f);
  EXPECT_FLOAT_EQ(hr.N, 7.9f);
  EXPECT_FLOAT_EQ(hr.TOPCL, 2.25f);
  EXPECT_FLOAT_EQ(hr.DINCR, 3.5f);
  EXPECT_FLOAT_EQ(hr.MINSSP, 4.75f);
  EXPECT_EQ(hr.MINSZ, 5);
  EXPECT_EQ(hr.MINNO, 3);
  EXPECT_EQ(hr.MAINSZ, 14);
  EXPECT_EQ(hr.MAXTOP, 8);
  EXPECT_EQ(hr.MAXBOT, 9);
  EXPECT_EQ(hr.STRSZ, 4);
  EXPECT_FLOAT_EQ(hr.BOTCL, 1.75f);
  EXPECT_FLOAT_EQ(hr.Z, 130.0f);
  EXPECT_FLOAT_EQ(hr.ES, 29000.0f);
  EXPECT_EQ(hr.lines, 17);

  CapPoint pr;
  ASSERT_TRUE(read_cap_point(deck, 3, pr));
  EXPECT_EQ(std::string(pr.label, 3), "P 7");  // letter and number read as one label
  ASSERT_TRUE(read_cap_point(deck, 2, pr));
  EXPECT_EQ(std::string(pr.label, 3), "C12");
  EXPECT_FLOAT_EQ(pr.MPOS, 1234.5f);
  EXPECT_FLOAT_EQ(pr.MNEG, -987.125f);
  EXPECT_FLOAT_EQ(pr.UPOS, 55.25f);
  EXPECT_FLOAT_EQ(pr.UNEG, -0.5f);
  EXPECT_FLOAT_EQ(pr.VL, 321.75f);
  EXPECT_FLOAT_EQ(pr.VR, 12.5f);
  EXPECT_FLOAT_EQ(pr.width, 3.75f);
  EXPECT_FLOAT_EQ(pr.depth, 4.125f);

  // Values reach the design stage with the decimals of their field only.
  Deck d2;
  // Written with three decimals, 10.12345 becomes 10.123, and the reader returns that rounded
  // value rather than the float that was put.
  p.MPOS = 10.12345f;
  put_cap_point(d2, 'P', 1, p);
  ASSERT_TRUE(read_cap_point(d2, 1, pr));
  EXPECT_FLOAT_EQ(pr.MPOS, 10.123f);

  // The deck holds three records, so 4 is past the end, and index 0 fails because numbering starts
  // at 1.
  EXPECT_FALSE(read_cap_point(deck, 4, pr));  // past the last record
  EXPECT_FALSE(read_cap_header(deck, 0, hr));
}

TEST(ColumnDeckRecords, EveryKindRoundTrips) {
  Deck deck;
  put_column_count(deck, 8);
  // The option letter comes first and the column type second, separated by one blank.
  put_column_option(deck, 'I', 'S');
  ColumnMaterial m;
  m.B = 36.5f;
  m.D = 48.25f;
  m.FPC = 4.0f;
  m.FY = 60.0f;
  m.PHIC = 0.7f;
  m.PHIF = 0.9f;
  m.MINP = 0.01f;
  m.MAXP = 0.08f;
  m.CLSP = 2.25f;
  m.FPPC = 3.4f;
  m.EC = 3644.0f;
  m.ES = 29000.0f;
  m.STRAIN = 0.003f;
  put_column_material(deck, m);
  ColumnReinf x;
  x.mode = 2;
  x.total = 14;
  x.size = 9;
  x.CLEAR = 1.5f;
  const int nb[5] = {0, 3, 7, 2, 6}, sz[5] = {0, 8, 10, 14, 18};
  for (int k = 1; k <= 4; ++k) {
    x.nbars[k] = nb[k];
    x.sizes[k] = sz[k];
    // The writer ignores cover. The read below presets cover to -1, so reading 0 shows that the
    // reader sets these fields itself rather than leaving them as they were.
    x.cover[k] = 9.0f;  // not written
  }
  put_column_reinf(deck, x);
  // The load record carries the count given here. In the text "32511" it sits between the literal
  // 3 and the two axis digits.
  put_column_load(deck, 25);

  ASSERT_EQ(deck.size(), 5u);
  EXPECT_EQ(deck[0].text, padded(" 8", 70));
  EXPECT_EQ(deck[1].text, padded("I S", 70));
  EXPECT_EQ(deck[2].text, padded(" 36.50 48.25 4.00060.0000.700.90.0100.0800 2.25 3.400 3644.29000..0030", 70));
  // Mode, total, size and CLEAR come first, then each face's bar count and size in pairs of
  // fields.
  EXPECT_EQ(deck[3].text, padded("2 14 91.500  3 8       710       214       618", 70));
  EXPECT_EQ(deck[4].text, padded("32511", 70));
  // Every record of this deck, even the one-field count record, is padded to 70 characters.
  for (const auto& r : deck) EXPECT_EQ(r.text.size(), 70u);

  int n = 0;
  ASSERT_TRUE(read_column_count(deck, 1, n));
  EXPECT_EQ(n, 8);
  ColumnOption o;
  ASSERT_TRUE(read_column_option(deck, 2, o));
  EXPECT_EQ(o.option, 'I');
  EXPECT_EQ(o.type, 'S');
  ColumnMaterial mr;
  ASSERT_TRUE(read_column_material(deck, 3, mr));
  EXPECT_FLOAT_EQ(mr.B, 36.5f);
  EXPECT_FLOAT_EQ(mr.D, 48.25f);
  EXPECT_FLOAT_EQ(mr.FPC, 4.0f);
  EXPECT_FLOAT_EQ(mr.FY, 60.0f);
  EXPECT_FLOAT_EQ(mr.PHIC, 0.7f);
  EXPECT_FLOAT_EQ(mr.PHIF, 0.9f);
  EXPECT_FLOAT_EQ(mr.MINP, 0.01f);
  EXPECT_FLOAT_EQ(mr.MAXP, 0.08f);
  EXPECT_FLOAT_EQ(mr.CLSP, 2.25f);
  EXPECT_FLOAT_EQ(mr.FPPC, 3.4f);
  EXPECT_FLOAT_EQ(mr.EC, 3644.0f);
  EXPECT_FLOAT_EQ(mr.ES, 29000.0f);
  EXPECT_FLOAT_EQ(mr.STRAIN, 0.003f);
  ColumnReinf xr;
  for (int k = 1; k <= 4; ++k) xr.cover[k] = -1.0f;
  ASSERT_TRUE(read_column_reinf(deck, 4, xr));
  EXPECT_EQ(xr.mode, 2);
  EXPECT_EQ(xr.total, 14);
  EXPECT_EQ(xr.size, 9);
  EXPECT_FLOAT_EQ(xr.CLEAR, 1.5f);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(xr.nbars[k], nb[k]) << "face " << k;
    EXPECT_EQ(xr.sizes[k], sz[k]) << "face " << k;
    EXPECT_FLOAT_EQ(xr.cover[k], 0.0f) << "face " << k;  // blank columns read as zero
  }
  ColumnLoad l;
  ASSERT_TRUE(read_column_load(deck, 5, l));
  // Whatever the count, the source and both axes read back as fixed values.
  EXPECT_EQ(l.source, 3);  // literal '3' read as I1
  EXPECT_EQ(l.count, 25);
  EXPECT_EQ(l.axis1, 1);
  EXPECT_EQ(l.axis2, 1);
}

// The footing deck has three record kinds, each marked by its first character: 1 for the header, 2
// for a footing and 3 for a load combination. The readers return that mark as type.
TEST(FootingDeckRecords, EveryKindRoundTrips) {
  Deck deck;
  FootingHeader h;
  h.N = 8.5f;
  h.FPC = 3.25f;
  h.FY = 40.0f;
  h.FC = 1.3f;
  h.FS = 20.0f;
  h.nftg = 6;
  h.SOILWT = 0.11f;
  h.ALLSP = 6.5f;
  h.EDGE = 1.25f;
  h.MINPSP = 2.5f;
  h.MAXPSP = 5.0f;
  h.RBCLR = 3.0f;
  h.PDEPTH = 1.5f;
  h.PILCAP = 70.0f;
  h.PILUPL = 12.5f;
  put_footing_header(deck, h);
  FootingRec f;
  f.FTYPE = 'P';
  f.B = 12.5f;
  f.D = 14.25f;
  f.T = 3.5f;
  f.CB = 3.0f;
  f.CD = 4.0f;
  f.SHT = 2.75f;
  f.NP = 16;
  f.SYM = 2;
  f.BP = 3.25f;
  f.DP = 3.5f;
  f.DELB = 0.5f;
  f.DELD = 0.75f;
  f.DELT = 0.25f;
  f.RBD = 1.5f;
  f.RDB = 2.0f;
  f.nloads = 25;
  f.FSAME = 3;
  put_footing(deck, f);
  ComboTag tag;
  tag.group = '3';
  tag.LLID[0] = 'H';
  tag.LLID[1] = 'S';
  tag.LLID[2] = '2';
  tag.LLID[3] = '0';
  tag.wind = 12;
  tag.R = 'R';
  tag.ES = 'E';
  tag.CF = 'C';
  tag.SF = 'S';
  FootingSlot sl;
  sl.PS = 812.5f;
  sl.MTS = -1234.25f;
  sl.VTS = 45.5f;
  sl.MLS = 678.75f;
  sl.VLS = -12.125f;
  sl.PF = 1100.5f;
  sl.MTF = -1600.375f;
  sl.VTF = 60.25f;
  sl.MLF = 880.5f;
  sl.VLF = -15.75f;
  // The last argument is the column number, written at the end of the load record.
  put_footing_load(deck, tag, sl, 7);

  EXPECT_EQ(deck[0].text,
            padded("1 8.53.25040.0001.30020.000 6.110 6.5001.2502.505.003.000 1.500 70.000 12.500", 104));
  EXPECT_EQ(deck[1].text,
            padded("2P12.50014.250 3.500 3.000 4.000 2.750162 3.250 3.500 0.500 0.750 0.250 1.500 2.000 25 3", 104));
  // The load record opens with its kind, then the tag's group, the four-character LLID, the
  // two-digit wind code and the four flag letters. The five service values and five factored
  // values follow, then the column. This record fills all 104 positions with no padding.
  EXPECT_EQ(deck[2].text,
            "33HS2012RECS  812.500 -1234.250  45.500   678.750 -12.125 1100.500 -1600.375  60.250   880.500 "
            "-15.750 7");
  // Header, footing and load records all come out 104 characters wide.
  for (const auto& r : deck) EXPECT_EQ(r.text.size(), 104u);

  FootingHeader hr;
  ASSERT_TRUE(read_footing_header(deck, 1, hr));
  EXPECT_EQ(hr.type, 1);
  EXPECT_FLOAT_EQ(hr.N, 8.5f);
  EXPECT_FLOAT_EQ(hr.FPC, 3.25f);
  EXPECT_FLOAT_EQ(hr.FY, 40.0f);
  EXPECT_FLOAT_EQ(hr.FC, 1.3f);
  EXPECT_FLOAT_EQ(hr.FS, 20.0f);
  EXPECT_EQ(hr.nftg, 6);
  EXPECT_FLOAT_EQ(hr.SOILWT, 0.11f);
  EXPECT_FLOAT_EQ(hr.ALLSP, 6.5f);
  EXPECT_FLOAT_EQ(hr.EDGE, 1.25f);
  EXPECT_FLOAT_EQ(hr.MINPSP, 2.5f);
  EXPECT_FLOAT_EQ(hr.MAXPSP, 5.0f);
  EXPECT_FLOAT_EQ(hr.RBCLR, 3.0f);
  EXPECT_FLOAT_EQ(hr.PDEPTH, 1.5f);
  EXPECT_FLOAT_EQ(hr.PILCAP, 70.0f);
  EXPECT_FLOAT_EQ(hr.PILUPL, 12.5f);

  FootingRec fr;
  ASSERT_TRUE(read_footing(deck, 2, fr));
  EXPECT_EQ(fr.type, 2);
  EXPECT_EQ(fr.FTYPE, 'P');
  EXPECT_FLOAT_EQ(fr.B, 12.5f);
  EXPECT_FLOAT_EQ(fr.D, 14.25f);
  EXPECT_FLOAT_EQ(fr.T, 3.5f);
  EXPECT_FLOAT_EQ(fr.CB, 3.0f);
  EXPECT_FLOAT_EQ(fr.CD, 4.0f);
  EXPECT_FLOAT_EQ(fr.SHT, 2.75f);
  EXPECT_EQ(fr.NP, 16);
  EXPECT_EQ(fr.SYM, 2);
  EXPECT_FLOAT_EQ(fr.BP, 3.25f);
  EXPECT_FLOAT_EQ(fr.DP, 3.5f);
  EXPECT_FLOAT_EQ(fr.DELB, 0.5f);
  EXPECT_FLOAT_EQ(fr.DELD, 0.75f);
  EXPECT_FLOAT_EQ(fr.DELT, 0.25f);
  EXPECT_FLOAT_EQ(fr.RBD, 1.5f);
  EXPECT_FLOAT_EQ(fr.RDB, 2.0f);
  // The footing record carries the number of load records that follow it and the footing it
  // repeats.
  EXPECT_EQ(fr.nloads, 25);
  EXPECT_EQ(fr.FSAME, 3);

  FootingLoad lr;
  ASSERT_TRUE(read_footing_load(deck, 3, lr));
  EXPECT_EQ(lr.type, 3);
  EXPECT_EQ(lr.group, '3');
  EXPECT_EQ(std::string(lr.LLID, 4), "HS20");
  EXPECT_FLOAT_EQ(lr.wind, 1.2f);  // wind code 12 read with one implied decimal
  EXPECT_EQ(lr.R, 'R');
  EXPECT_EQ(lr.ES, 'E');
  EXPECT_EQ(lr.CF, 'C');
  EXPECT_EQ(lr.SF, 'S');
  EXPECT_FLOAT_EQ(lr.PS, 812.5f);
  EXPECT_FLOAT_EQ(lr.MTS, -1234.25f);
  EXPECT_FLOAT_EQ(lr.VTS, 45.5f);
  EXPECT_FLOAT_EQ(lr.MLS, 678.75f);
  EXPECT_FLOAT_EQ(lr.VLS, -12.125f);
  EXPECT_FLOAT_EQ(lr.PF, 1100.5f);
  EXPECT_FLOAT_EQ(lr.MTF, -1600.375f);
  EXPECT_FLOAT_EQ(lr.VTF, 60.25f);
  EXPECT_FLOAT_EQ(lr.MLF, 880.5f);
  EXPECT_FLOAT_EQ(lr.VLF, -15.75f);
  EXPECT_FLOAT_EQ(lr.column, 7.0f);  // column number read as F2.0

  // A wind code without wind reads as 0.0.
  tag.wind = 0;
  // This is appended as deck record 4.
  put_footing_load(deck, tag, sl, 1);
  ASSERT_TRUE(read_footing_load(deck, 4, lr));
  EXPECT_FLOAT_EQ(lr.wind, 0.0f);
}

// A value too large for its field: the field shows asterisks, every other
// field keeps its columns, and the reader still receives the value with the
// decimals of its field.
TEST(DeckOverflow, WideValuesReachTheReader) {
  CapHeader h;
  h.NREC = 5;
  h.FY = 60.0f;
  h.FS = 24.0f;
  h.FPC = 4.0f;
  h.FC = 1.6f;
  h.N = 8.0f;
  h.MINNO = 2;
  h.ES = 29000.0f;
  h.lines = 12;
  Deck fits;
  // The fitting header is kept as a reference for every position the overflow does not touch.
  put_cap_header(fits, h);
  h.FPC = 12.0f;     // 12.000 needs six positions in F5.3
  h.FC = 10.5f;
  h.MINNO = 123;     // I2
  h.ES = 1234567.0f; // F6.0
  Deck wide;
  put_cap_header(wide, h);
  const std::string& t = wide[0].text;
  // The asterisks cover the whole width of each field that overflowed. F'C and FC are adjacent
  // fields, so their ten positions form one run of asterisks.
  EXPECT_EQ(t.substr(14, 10), "**********");
  EXPECT_EQ(t.substr(42, 2), "**");
  EXPECT_EQ(t.substr(60, 6), "******");
  // Everything else is where a fitting record has it.
  std::string a = t, b = fits[0].text;
  // The overflowed positions are masked with the same mark in both texts, so the comparison checks
  // only that no other field shifted.
  for (int k : {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 42, 43, 60, 61, 62, 63, 64, 65}) a[k] = b[k] = '#';
  EXPECT_EQ(a, b);

  CapHeader r;
  ASSERT_TRUE(read_cap_header(wide, 1, r));
  EXPECT_FLOAT_EQ(r.FPC, 12.0f);
  EXPECT_FLOAT_EQ(r.FC, 10.5f);
  EXPECT_EQ(r.MINNO, 123);
  EXPECT_FLOAT_EQ(r.ES, 1234567.0f);
  // Fields that still fit are unaffected by their overflowing neighbours.
  EXPECT_FLOAT_EQ(r.FY, 60.0f);
  EXPECT_EQ(r.lines, 12);

  // A wide wind code keeps the reader's one implied decimal.
  Deck ftg;
  ComboTag tag;
  tag.wind = 123;
  // A default slot with column 2 isolates the wind code: only it is wide.
  put_footing_load(ftg, tag, FootingSlot{}, 2);
  FootingLoad l;
  ASSERT_TRUE(read_footing_load(ftg, 1, l));
  // The three-digit code 123, read with one implied decimal, gives 12.3, just as the two-digit 12
  // gave 1.2.
  EXPECT_FLOAT_EQ(l.wind, 12.3f);
  EXPECT_FLOAT_EQ(l.column, 2.0f);
}

// What cannot be carried is refused by the reader, never handed over as a
// number made of asterisks.
TEST(DeckOverflow, UnreadableValuesFailTheRead) {
  Deck deck;
  CapPoint p;
  // A NaN moment has no digits that fit a numeric field.
  p.MPOS = std::numeric_limits<float>::quiet_NaN();
  put_cap_point(deck, 'P', 1, p);
  put_cap_point(deck, 'P', 123, CapPoint{});  // a number inside the three-character label
  CapPoint r;
  // Both records are refused: the first for its NaN field, the second for its over-long label
  // number.
  EXPECT_FALSE(read_cap_point(deck, 1, r));
  EXPECT_FALSE(read_cap_point(deck, 2, r));
}

}  // namespace
}  // namespace bent
