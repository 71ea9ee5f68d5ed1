// The deck reference (docs/deck.md) against the reader: its generated tables
// are those of the card descriptions, and every field it lists is read by
// the reader from the columns it gives, into the quantity it names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "input/deck_fixture.hpp"
#include "input/deck_reference.hpp"
#include "run/temp_files.hpp"

namespace bent {
namespace {

using testing::Deck;
using testing::ReaderRun;
using testing::small_deck;

// Reads the reference text from the docs directory that BENT_DOCS_DIR names; each test asserts the
// text is non-empty before using it, so a missing or empty file stops the test at once instead of
// failing later as missing markers.
std::string reference() { return testing::slurp(std::filesystem::path(BENT_DOCS_DIR) / "deck.md"); }

// regenerate_reference rebuilds the generated tables and lists of the given text from the card
// descriptions; the result must equal the text byte for byte, so editing a card description
// without rerunning the generator fails here. The `unknown` out-parameter must also come back
// empty.
TEST(DeckReference, GeneratedPartsAreThoseOfTheCardDescriptions) {
  const std::string doc = reference();
  ASSERT_FALSE(doc.empty());
  std::string unknown;
  EXPECT_TRUE(deck::regenerate_reference(doc, unknown) == doc)
      << "docs/deck.md differs from the card descriptions: run ./build/deck_reference docs/deck.md";
  EXPECT_EQ(unknown, "");
  // Every card has its table, every card with rules its list.
  for (const deck::CardDescription& c : deck::all_cards()) {
    // The marker name forms the HTML comment that opens each generated block, so a card whose
    // block is absent from the text is reported by that name.
    const std::string name = deck::marker_name(c.kind);
    EXPECT_NE(doc.find("<!-- generated: card " + name + " -->"), std::string::npos) << name;
    // A rules block is required only for cards whose rules_list is non-empty; the Header card is
    // excused because its only rule, the card number, is covered in prose.
    if (!deck::rules_list(c.kind).empty()) {
      const bool listed = doc.find("<!-- generated: rules " + name + " -->") != std::string::npos;
      // The card-number rule belongs to every card; it is described in prose.
      EXPECT_TRUE(listed || c.kind == deck::CardKind::Header) << name;
    }
  }
}

// One field of a reference table: its columns and name.
struct DocField {
  // Both are 1-based card columns and inclusive; a one-column field has first == last, and zero
  // means the row was never parsed.
  int first = 0, last = 0;
  std::string name;
};

// The fields of the table generated for a card, read back from the
// reference's text.
std::vector<DocField> doc_fields(const std::string& doc, const std::string& card) {
  // Fields come out in table order, which card_from_reference relies on when it counts repeated
  // names such as ND, NB and SZ.
  std::vector<DocField> out;
  // If the open marker is absent, find from npos also gives npos for the close marker, so both
  // checks below catch it and an empty list is returned, which the callers' size assertions then
  // report.
  const size_t open = doc.find("<!-- generated: card " + card + " -->");
  const size_t close = doc.find("<!-- end generated -->", open);
  if (open == std::string::npos || close == std::string::npos) return out;
  // Only the text between the card's open marker and the next end marker is scanned, so rows of
  // other cards' tables are never picked up.
  std::istringstream rows(doc.substr(open, close - open));
  for (std::string row; std::getline(rows, row);) {
    // Keeps only table rows whose third character is a digit, as in "| 9-14 | `P1` |"; header
    // rows, separator rows of dashes and blank lines fail this test and are skipped.
    if (row.size() < 4 || row[0] != '|' || !std::isdigit(static_cast<unsigned char>(row[2]))) continue;
    DocField f;
    // The column text runs from index 2 to the next blank, e.g. "9-14" or a lone "3".
    const std::string cols = row.substr(2, row.find(' ', 2) - 2);
    f.first = std::atoi(cols.c_str());
    const size_t dash = cols.find('-');
    // "9-14" gives first 9 and last 14; "3" has no dash and gives first = last = 3.
    f.last = dash == std::string::npos ? f.first : std::atoi(cols.c_str() + dash + 1);
    const size_t tick = row.find('`');
    // The field name is the text between the first pair of backticks, so names may contain blanks,
    // dots and slashes, as "ALL.PILE CAPACITY" and "S/P" do.
    f.name = row.substr(tick + 1, row.find('`', tick + 1) - tick - 1);
    out.push_back(f);
  }
  return out;
}

// What a field is punched with and where the reader must put it.
struct Punch {
  // Must match the reference's backticked name exactly, or card_from_reference throws.
  std::string name;
  int occurrence;  // the n-th field of that name on the card (ND, NB, SZ)
  // Right-justified in the field's columns by put_field, which throws if it is wider than the
  // field.
  std::string text;
  // Given the store after a successful read, returns the value the field should have set;
  // character fields are widened to float through ch so every check has one type.
  std::function<float(const Store&)> stored;  // nullptr: not kept as such (card numbers, flags)
  // Compared with EXPECT_EQ, so this must be the exact float the reader makes; conversions such as
  // implied decimals or unit changes are written out as arithmetic, e.g. 25.0f / 125.0f for an
  // IMPACT of 25.
  float expected;
};

// Builds a card from the reference's columns: every field of `punches` at
// its columns, right-justified, all others blank.
std::string card_from_reference(const std::vector<DocField>& fields, const std::vector<Punch>& punches) {
  // Fields not named by any punch are left blank, or absent past the last punched column, since
  // put_field only widens the card as far as each field it writes.
  std::string card;
  for (const Punch& p : punches) {
    int seen = 0;
    const DocField* at = nullptr;
    for (const DocField& f : fields) {
      // Counts every field of the name and keeps the one whose count equals the wanted occurrence;
      // later matches do not replace it because seen has by then passed occurrence. E.g. the
      // second "ND" on the column card picks the second ND row of the table.
      if (f.name == p.name && ++seen == p.occurrence) at = &f;
    }
    // A field renamed or dropped in the reference surfaces here as an exception naming it.
    if (at == nullptr) throw std::runtime_error("the reference has no field " + p.name);
    // The width is derived from the inclusive columns: a 9-14 field is 14 - 9 + 1 = 6 wide.
    testing::put_field(card, at->first, at->last - at->first + 1, p.text);
  }
  return card;
}

// Widens a character to float so character fields go through the same float-returning check as
// numbers; e.g. CAPOPT punched "D" is compared as ch('D').
float ch(char c) { return static_cast<float>(c); }

struct CardCase {
  const char* card;  // marker name of the card in the reference
  // Deck::card finds the first card whose columns 1-2 hold this number; the header card starts
  // with '*' and never matches.
  int number;        // card number in columns 1-2 (occurrence 1 of it is replaced)
  std::vector<Punch> punches;
  // Null when the replaced card changes nothing the other cards depend on.
  std::function<void(Deck&)> fit;  // makes the rest of the deck agree with the card
};

TEST(DeckReference, EveryFieldIsReadFromTheColumnsTheReferenceGives) {
  const std::string doc = reference();
  ASSERT_FALSE(doc.empty());
  // Builds a fit that swaps the deck's load cases for ones of n values: trailing cards starting
  // with '5' or '6' (the 5x and 6x load cards, numbers right-justified in columns 1-2) are popped,
  // then a dead case of n values 1.0 numbered from 51 and a one-lane live case of n values 2.0
  // numbered from 61 are appended, twelve values a card.
  auto loads = [](int n) {
    return [n](Deck& d) {
      while (d.cards.back().rfind("5", 0) == 0 || d.cards.back().rfind("6", 0) == 0) d.cards.pop_back();
      for (const auto& c : testing::load_case(50, "DL", 0, std::vector<std::string>(static_cast<size_t>(n), "1.0")))
        d.cards.push_back(c);
      for (const auto& c : testing::load_case(60, "LL", 1, std::vector<std::string>(static_cast<size_t>(n), "2.0")))
        d.cards.push_back(c);
    };
  };
  // Each case names a card by its reference marker, punches every field the reference lists for
  // it, and says where the reader must put each value; the note after an entry gives the
  // conversion when the stored form differs from the punched text.
  const std::vector<CardCase> cases = {
      {"design-data", 1,
       {{"CN", 1, "1", nullptr, 0},
        {"CAPOPT", 1, "D", [](const Store& s) { return ch(s.CAPOPT); }, ch('D')},
        {"COLOPT", 1, "I", [](const Store& s) { return ch(s.COLOPT); }, ch('I')},
        {"FTGOPT", 1, "D", [](const Store& s) { return ch(s.FTGOPT); }, ch('D')},
        {"METHOD", 1, "S", [](const Store& s) { return ch(s.METHOD); }, ch('S')},
        {"NO. CAN", 1, "2", [](const Store& s) { return float(s.NCAN); }, 2},
        {"NO. COL", 1, "3", [](const Store& s) { return float(s.NCOL); }, 3},
        {"NO. LLC", 1, "1", [](const Store& s) { return float(s.NLLC); }, 1},
        {"SKEW D", 1, "10", [](const Store& s) { return float(s.SKDEG); }, 10},
        {"SKEW M", 1, "20", [](const Store& s) { return float(s.SKMIN); }, 20},
        {"SKEW S", 1, "30", [](const Store& s) { return float(s.SKSEC); }, 30},
        {"F'C", 1, "4100", [](const Store& s) { return s.FPC; }, 4100.0f},
        {"FC", 1, "1500", [](const Store& s) { return s.FC; }, 1500.0f},
        {"N", 1, "9", [](const Store& s) { return s.N; }, 9.0f},
        {"FY", 1, "60000", [](const Store& s) { return s.FY; }, 60000.0f},
        {"FS", 1, "24000", [](const Store& s) { return s.FS; }, 24000.0f},
        {"EC", 1, "3700", [](const Store& s) { return s.EC; }, 3700.0f},
        {"ES", 1, "29500", [](const Store& s) { return s.ES; }, 29500.0f},
        {"CONC. STRAIN", 1, "35", [](const Store& s) { return s.STRAIN; }, 0.0035f},  // four implied decimals
        {"Z FACT", 1, "150", [](const Store& s) { return s.Z; }, 150.0f},
        {"MAIN SIZE", 1, "10", [](const Store& s) { return float(s.MAINSZ); }, 10},
        {"STR SIZ", 1, "4", [](const Store& s) { return float(s.STRSZ); }, 4},
        {"MAX TOP", 1, "7", [](const Store& s) { return float(s.MAXTOP); }, 7},
        {"MAX BOT", 1, "8", [](const Store& s) { return float(s.MAXBOT); }, 8},
        {"MIN SIZE", 1, "6", [](const Store& s) { return float(s.MINSZ); }, 6},
        {"MIN NO.", 1, "3", [](const Store& s) { return float(s.MINNO); }, 3},
        {"TOP CL.", 1, "250", [](const Store& s) { return s.TOPCL; }, 2.5f},  // two implied decimals
        {"MIN S.SP", 1, "4.0", [](const Store& s) { return s.MINSSP; }, 4.0f},
        {"DEPTH INCR.", 1, "2.0", [](const Store& s) { return s.DINCR; }, 2.0f},
        {"BOT CL.", 1, "3.0", [](const Store& s) { return s.BOTCL; }, 3.0f}},
       nullptr},
      {"steel", 2,
       {{"CN", 1, "2", nullptr, 0},
        {"MIN.P", 1, "1.5", [](const Store& s) { return s.MINP; }, 1.5f},
        {"MAX.P", 1, "6.0", [](const Store& s) { return s.MAXP; }, 6.0f},
        {"CL.SP.", 1, "2.5", [](const Store& s) { return s.CLSP; }, 2.5f},
        {"CLEAR", 1, "3.0", [](const Store& s) { return s.CLEAR; }, 3.0f},
        {"R MODE", 1, "1", [](const Store& s) { return float(s.RMODE); }, 1},
        {"KL COEF", 1, "2.1", [](const Store& s) { return s.KLCOEF; }, 2.1f},
        {"OC", 1, ".70", [](const Store& s) { return s.OC; }, 0.7f},
        {"OF", 1, ".85", [](const Store& s) { return s.OF; }, 0.85f},
        {"CM", 1, ".9", [](const Store& s) { return s.CM; }, 0.9f},
        {"BD1", 1, ".8", [](const Store& s) { return s.BD1; }, 0.8f},
        {"BD2", 1, ".7", [](const Store& s) { return s.BD2; }, 0.7f},
        {"IMPACT", 1, "25.", [](const Store& s) { return s.IMPACT; }, 25.0f / 125.0f},  // kept as p / (p + 100)
        {"SOIL WT", 1, ".12", [](const Store& s) { return s.SOILWT; }, 0.12f},
        {"ALL.S.P.", 1, "5.0", [](const Store& s) { return s.ALLSP; }, 5.0f},
        {"MIN PL SP", 1, "3.0", [](const Store& s) { return s.MINPSP; }, 3.0f},
        {"MAX PL SP", 1, "6.0", [](const Store& s) { return s.MAXPSP; }, 6.0f},
        {"EDGE DIST", 1, "1.5", [](const Store& s) { return s.EDGE; }, 1.5f},
        {"PILE DEPTH", 1, "1.2", [](const Store& s) { return s.PDEPTH; }, 1.2f},
        {"REBAR CLEAR", 1, "3.5", [](const Store& s) { return s.RBCLR; }, 3.5f},
        {"ALL.PILE CAPACITY", 1, "60.0", [](const Store& s) { return s.PILCAP; }, 60.0f},
        {"ALL.PILE UPLIFT", 1, "-5.0", [](const Store& s) { return s.PILUPL; }, -5.0f},
        {"I P", 1, "P", [](const Store& s) { return ch(s.IP); }, ch('P')}},
       nullptr},
      {"cap", 12,
       {{"CN", 1, "12", nullptr, 0},
        {"C", 1, "L", [](const Store& s) { return ch(s.cap.C[2]); }, ch('L')},
        {"L", 1, "20.0", [](const Store& s) { return s.cap.L[2]; }, 20.0f},
        {"A", 1, "1.0", [](const Store& s) { return s.cap.A[2]; }, 1.0f},
        {"DE", 1, "4.0", [](const Store& s) { return s.cap.DE[2]; }, 4.0f},
        {"BC", 1, "3.0", [](const Store& s) { return s.cap.BC[2]; }, 3.0f},
        {"BE", 1, "2.5", [](const Store& s) { return s.cap.BE[2]; }, 2.5f},
        {"DH", 1, "0.5", [](const Store& s) { return s.cap.DH[2]; }, 0.5f},
        {"LH", 1, "2.0", [](const Store& s) { return s.cap.LH[2]; }, 2.0f},
        {"XB1", 1, "1.0", [](const Store& s) { return s.cap.XB[2][1]; }, 1.0f},
        {"XB2", 1, "2.0", [](const Store& s) { return s.cap.XB[2][2]; }, 2.0f},
        {"XB3", 1, "1.5", [](const Store& s) { return s.cap.XB[2][3]; }, 1.5f},
        {"XB4", 1, "2.5", [](const Store& s) { return s.cap.XB[2][4]; }, 2.5f},
        {"XB5", 1, "1.25", [](const Store& s) { return s.cap.XB[2][5]; }, 1.25f},
        {"XB6", 1, "2.25", [](const Store& s) { return s.cap.XB[2][6]; }, 2.25f},
        {"XB7", 1, "1.75", [](const Store& s) { return s.cap.XB[2][7]; }, 1.75f},
        {"XB8", 1, "2.75", [](const Store& s) { return s.cap.XB[2][8]; }, 2.75f}},
       loads(2 + 8 + 8 + 2)},
      {"column", 21,
       {{"CN", 1, "21", nullptr, 0},
        {"P", 1, "2", [](const Store& s) { return float(s.col.P[1]); }, 2},
        {"I", 1, "C", [](const Store& s) { return ch(s.col.I[1]); }, ch('C')},
        {"T", 1, "T", [](const Store& s) { return ch(s.col.T[1]); }, ch('T')},
        {"S", 1, "X", [](const Store& s) { return ch(s.col.S[1]); }, ch('X')},
        {"HT", 1, "20.0", [](const Store& s) { return s.col.HT[1]; }, 20.0f},
        {"A", 1, "1.0", [](const Store& s) { return s.col.A[1]; }, 1.0f},
        {"DT", 1, "3.0", [](const Store& s) { return s.col.DT[1]; }, 3.0f},
        {"BT", 1, "2.5", [](const Store& s) { return s.col.BT[1]; }, 2.5f},
        {"DB", 1, "3.5", [](const Store& s) { return s.col.DB[1]; }, 3.5f},
        {"BB", 1, "2.8", [](const Store& s) { return s.col.BB[1]; }, 2.8f},
        {"DL", 1, "1.5", [](const Store& s) { return s.col.DL[1]; }, 1.5f},
        {"FLEX", 1, ".5", [](const Store& s) { return s.col.FLEX[1]; }, 0.5f},
        {"ND", 1, "4", [](const Store& s) { return float(s.col.ND[1][1]); }, 4},
        {"NB", 1, "3", [](const Store& s) { return float(s.col.NB[1][1]); }, 3},
        {"SZ", 1, "8", [](const Store& s) { return float(s.col.SZ[1][1]); }, 8},
        {"ND", 2, "5", [](const Store& s) { return float(s.col.ND[1][2]); }, 5},
        {"NB", 2, "3", [](const Store& s) { return float(s.col.NB[1][2]); }, 3},
        {"SZ", 2, "9", [](const Store& s) { return float(s.col.SZ[1][2]); }, 9},
        {"ND", 3, "6", [](const Store& s) { return float(s.col.ND[1][3]); }, 6},
        {"NB", 3, "4", [](const Store& s) { return float(s.col.NB[1][3]); }, 4},
        {"SZ", 3, "10", [](const Store& s) { return float(s.col.SZ[1][3]); }, 10},
        {"ND", 4, "7", [](const Store& s) { return float(s.col.ND[1][4]); }, 7},
        {"NB", 4, "5", [](const Store& s) { return float(s.col.NB[1][4]); }, 5},
        {"SZ", 4, "11", [](const Store& s) { return float(s.col.SZ[1][4]); }, 11},
        {"SLOPE", 1, ".05", [](const Store& s) { return s.col.SLOPE[1]; }, 0.05f},
        {"EP", 1, "1.2", [](const Store& s) { return s.col.EP[1]; }, 1.2f},
        {"AP", 1, "3.4", [](const Store& s) { return s.col.AP[1]; }, 3.4f}},
       loads(8 + 2)},
      {"footing", 31,
       {{"CN", 1, "31", nullptr, 0},
        {"S/P", 1, "S", [](const Store& s) { return ch(s.ftg.FTYPE[1]); }, ch('S')},
        {"B", 1, "8.0", [](const Store& s) { return s.ftg.B[1]; }, 8.0f},
        {"D", 1, "9.0", [](const Store& s) { return s.ftg.D[1]; }, 9.0f},
        {"T", 1, "2.0", [](const Store& s) { return s.ftg.T[1]; }, 2.0f},
        {"DEL.B", 1, ".5", [](const Store& s) { return s.ftg.DELB[1]; }, 0.5f},
        {"DEL.D", 1, ".6", [](const Store& s) { return s.ftg.DELD[1]; }, 0.6f},
        {"DEL.T", 1, ".25", [](const Store& s) { return s.ftg.DELT[1]; }, 0.25f},
        {"R.B/D", 1, "1.5", [](const Store& s) { return s.ftg.RBD[1]; }, 1.5f},
        {"R.D/B", 1, "1.2", [](const Store& s) { return s.ftg.RDB[1]; }, 1.2f},
        {"S.HT.", 1, "3.0", [](const Store& s) { return s.ftg.SHT[1]; }, 3.0f},
        {"NP", 1, "5", [](const Store& s) { return float(s.ftg.NP[1]); }, 5},
        {"SYM.", 1, "1", [](const Store& s) { return float(s.ftg.SYM[1]); }, 1},
        {"BP", 1, "3.0", [](const Store& s) { return s.ftg.BP[1]; }, 3.0f},
        {"DP", 1, "3.5", [](const Store& s) { return s.ftg.DP[1]; }, 3.5f},
        {"SET.", 1, ".01", [](const Store& s) { return s.ftg.SET[1]; }, 0.01f}},
       nullptr},
      {"wind2", 41,
       {{"CN", 1, "41", nullptr, 0},
        {"AREA TRANS.", 1, "1200.", [](const Store& s) { return s.AT; }, 1200.0f},
        {"AREA LONG.", 1, "400.", [](const Store& s) { return s.AL; }, 400.0f},
        {"STD. WIND", 1, "0", [](const Store& s) { return float(s.NW2); }, 5},
        {"FT1", 1, "40", [](const Store& s) { return s.FT2[1]; }, 40.0f / 1000.0f},  // kept in ksf
        {"FL1", 1, "5", [](const Store& s) { return s.FL2[1]; }, 5.0f / 1000.0f},
        {"FT2", 1, "30", [](const Store& s) { return s.FT2[2]; }, 30.0f / 1000.0f},
        {"FL2", 1, "10", [](const Store& s) { return s.FL2[2]; }, 10.0f / 1000.0f},
        {"FT3", 1, "20", [](const Store& s) { return s.FT2[3]; }, 20.0f / 1000.0f},
        {"FL3", 1, "15", [](const Store& s) { return s.FL2[3]; }, 15.0f / 1000.0f},
        {"FT4", 1, "11", [](const Store& s) { return s.FT2[4]; }, 11.0f / 1000.0f},
        {"FL4", 1, "21", [](const Store& s) { return s.FL2[4]; }, 21.0f / 1000.0f},
        {"FT5", 1, "6", [](const Store& s) { return s.FT2[5]; }, 6.0f / 1000.0f},
        {"FL5", 1, "25", [](const Store& s) { return s.FL2[5]; }, 25.0f / 1000.0f},
        {"APT", 1, "6.5", [](const Store& s) { return s.APT; }, 6.5f},
        {"APL", 1, "7.5", [](const Store& s) { return s.APL; }, 7.5f},
        {"PT", 1, "3.0", [](const Store& s) { return s.PT; }, 3.0f},
        {"PL", 1, "1.5", [](const Store& s) { return s.PL; }, 1.5f}},
       nullptr},
      {"wind3", 42,
       {{"CN", 1, "42", nullptr, 0},
        {"STD. WIND", 1, "0", [](const Store& s) { return float(s.NW3); }, 5},
        {"FT1", 1, "50", [](const Store& s) { return s.FT3[1]; }, 150.0f / 10000.0f},  // 30 %, in ksf
        {"FL1", 1, "5", [](const Store& s) { return s.FL3[1]; }, 15.0f / 10000.0f},
        {"FT2", 1, "40", [](const Store& s) { return s.FT3[2]; }, 120.0f / 10000.0f},
        {"FL2", 1, "10", [](const Store& s) { return s.FL3[2]; }, 30.0f / 10000.0f},
        {"FT3", 1, "30", [](const Store& s) { return s.FT3[3]; }, 90.0f / 10000.0f},
        {"FL3", 1, "15", [](const Store& s) { return s.FL3[3]; }, 45.0f / 10000.0f},
        {"FT4", 1, "20", [](const Store& s) { return s.FT3[4]; }, 60.0f / 10000.0f},
        {"FL4", 1, "21", [](const Store& s) { return s.FL3[4]; }, 63.0f / 10000.0f},
        {"FT5", 1, "12", [](const Store& s) { return s.FT3[5]; }, 36.0f / 10000.0f},
        {"FL5", 1, "25", [](const Store& s) { return s.FL3[5]; }, 75.0f / 10000.0f},
        {"LL STD. WIND", 1, "0", nullptr, 0},
        {"LL FT1", 1, "100", [](const Store& s) { return s.FTL[1]; }, 0.1f},  // kips per foot
        {"LL FL1", 1, "5", [](const Store& s) { return s.FLL[1]; }, 0.005f},
        {"LL FT2", 1, "90", [](const Store& s) { return s.FTL[2]; }, 0.09f},
        {"LL FL2", 1, "10", [](const Store& s) { return s.FLL[2]; }, 0.01f},
        {"LL FT3", 1, "80", [](const Store& s) { return s.FTL[3]; }, 0.08f},
        {"LL FL3", 1, "15", [](const Store& s) { return s.FLL[3]; }, 0.015f},
        {"LL FT4", 1, "70", [](const Store& s) { return s.FTL[4]; }, 0.07f},
        {"LL FL4", 1, "20", [](const Store& s) { return s.FLL[4]; }, 0.02f},
        {"LL FT5", 1, "60", [](const Store& s) { return s.FTL[5]; }, 0.06f},
        {"LL FL5", 1, "25", [](const Store& s) { return s.FLL[5]; }, 0.025f},
        {"LL TRANS.", 1, "1505", [](const Store& s) { return s.LLT; }, 150.5f},  // one implied decimal
        {"LL LONGI.", 1, "160.", [](const Store& s) { return s.LLL; }, 160.0f},
        {"APT", 1, "8.0", [](const Store& s) { return s.APTL; }, 8.0f},
        {"APL", 1, "9.0", [](const Store& s) { return s.APLL; }, 9.0f}},
       nullptr},
      {"misc", 43,
       {{"CN", 1, "43", nullptr, 0},
        {"FT", 1, "5.0", [](const Store& s) { return s.FT; }, 5.0f},
        {"FL", 1, "8.0", [](const Store& s) { return s.FL; }, 8.0f},
        {"APT", 1, "6.0", [](const Store& s) { return s.APTM; }, 6.0f},
        {"APL", 1, "7.0", [](const Store& s) { return s.APLM; }, 7.0f},
        {"EXPANSION", 1, "00000650", [](const Store& s) { return s.EXP; }, 0.0000065f},  // eight implied decimals
        {"SHRINKAGE", 1, ".0002", [](const Store& s) { return s.SHR; }, 0.0002f},
        {"PT", 1, "1.1", [](const Store& s) { return s.PTS; }, 1.1f},
        {"PL", 1, "2.2", [](const Store& s) { return s.PLS; }, 2.2f}},
       nullptr},
  };
  // Every case starts from the valid small deck, so any failure points at the one card the case
  // rebuilt.
  for (const CardCase& c : cases) {
    const std::vector<DocField> fields = doc_fields(doc, c.card);
    // The counts must agree: a field added to the reference without a punch here, or a punch whose
    // field has left the table, fails at this point.
    ASSERT_EQ(fields.size(), c.punches.size()) << c.card << ": every field of the reference is punched here";
    Deck d = small_deck();
    // card() returns a reference into the deck, so this replaces the card in place and keeps the
    // deck's card order.
    d.card(c.number) = card_from_reference(fields, c.punches);
    // Runs before the text is built, since the rebuilt card can change how many load values the
    // reader expects.
    if (c.fit) c.fit(d);
    ReaderRun run(d.text());
    // An end flag of 0 is required before any stored value is trusted; on failure the whole stored
    // report is printed to show the reader's complaint.
    ASSERT_EQ(run.next(), 0) << c.card << "\n" << run.rep.stored();
    for (const Punch& p : c.punches) {
      // Punches without a check (card numbers, flags) are covered only by the successful read
      // above.
      if (p.stored) {
        EXPECT_EQ(p.stored(*run.s), p.expected) << c.card << " " << p.name << " " << p.occurrence;
      }
    }
  }
}

// The load cards: twelve values a card, the first card with the case's
// identification and lanes, the further ones ignoring columns 3-8.
TEST(DeckReference, LoadCardsAreReadFromTheColumnsTheReferenceGives) {
  const std::string doc = reference();
  // Two tables: the first card of a load case carries identification and lane count, the following
  // cards do not.
  const std::vector<DocField> first = doc_fields(doc, "load-first");
  const std::vector<DocField> next = doc_fields(doc, "load-next");
  // 15 is CN, I.D. and NL plus P1..P12; the following card has 14, CN and one unread span plus the
  // same twelve values.
  ASSERT_EQ(first.size(), 15u);
  ASSERT_EQ(next.size(), 14u);
  // The identification is four characters with a trailing blank kept, so the stored copy can be
  // compared with all four characters.
  std::vector<Punch> a = {{"CN", 1, "61", nullptr, 0}, {"I.D.", 1, "L9X ", nullptr, 0}, {"NL", 1, "3", nullptr, 0}};
  // Letters are punched into the unread columns, and the read below must still succeed, so the
  // reader must skip those columns on a following card.
  std::vector<Punch> b = {{"CN", 1, "62", nullptr, 0}, {"(not read)", 1, "XXXXXX", nullptr, 0}};
  // P1..P12 of the first card get 1.5 .. 12.5 and those of the following card 13.5 .. 24.5, so the
  // k-th load value should be k + 0.5 whichever card held it.
  for (int k = 1; k <= 12; ++k) {
    std::string name(1, 'P');
    name += std::to_string(k);
    std::string first = std::to_string(k), second = std::to_string(12 + k);
    first += ".5";
    second += ".5";
    a.push_back({name, 1, first, nullptr, 0});
    b.push_back({name, 1, second, nullptr, 0});
  }
  Deck d = small_deck();
  // 8 points and 16 column-top values: 24, two full cards a case.
  d.set(21, 3, 1, "9").set(22, 3, 1, "7");
  // Drops the small deck's two load cards (one dead, one live) before the 24-value cases go in.
  d.cards.resize(d.cards.size() - 2);
  // The dead case only has to be valid; it fills cards 51 and 52 with 1.0.
  for (const auto& c : testing::load_case(50, "DL", 0, std::vector<std::string>(24, "1.0"))) d.cards.push_back(c);
  d.cards.push_back(card_from_reference(first, a));
  d.cards.push_back(card_from_reference(next, b));
  ReaderRun run(d.text());
  // A load card read from the wrong columns would change NPT or the values below, so the run must
  // first end with flag 0.
  ASSERT_EQ(run.next(), 0) << run.rep.stored();
  EXPECT_EQ(run.s->NPT, 24);
  EXPECT_EQ(std::string(run.s->LLID[1], 4), "L9X ");
  EXPECT_EQ(run.s->NL[1], 3);
  // E.g. P3 of card 62 holds "15.5" and must land in PLIST[1][15]; the first index is the live
  // case, the second runs over all 24 load values.
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(run.s->PLIST[1][k], static_cast<float>(k) + 0.5f) << k;
}

}  // namespace
}  // namespace bent
