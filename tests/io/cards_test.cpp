// The input unit: how the bytes of a deck file become cards, and the message
// of an unreadable card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/cards.hpp"

namespace bent {
namespace {

std::vector<std::string> all_cards(const std::string& text) {
  CardInput in(text, "deck.dat");
  std::vector<std::string> cards;
  char c;
  while (in.read("A1", {Target(c)}) == CardInput::Result::Read) {
    cards.push_back(in.card());
    EXPECT_EQ(in.line(), static_cast<int>(cards.size()));
  }
  return cards;
}

TEST(CardInput, LinesBecomeCards) {
  using V = std::vector<std::string>;
  const std::string x80(80, 'x');
  struct Case {
    std::string text;
    V cards;
  };
  const Case cases[] = {
      {"", {}},
      {"A\nB\n", {"A", "B"}},
      {"A\nB", {"A", "B"}},                        // last line without its line feed
      {"A\r\nB\r\n", {"A", "B"}},                  // carriage return before the line feed dropped
      {"A\r", {"A"}},                              // ... and before the end of the file
      {"A\rB\n", {"A\rB"}},                        // a carriage return inside a line stays
      {"A\r\r\n", {"A\r"}},                        // only one is dropped
      {"\n\n", {"", ""}},                          // empty lines are blank cards
      {x80 + "yyyyy\r\n", {x80}},                  // columns beyond 80 ignored
      {x80 + "\r\n", {x80}},
      {x80 + "y\r\nB", {x80, "B"}},
      {std::string("A\0B\n", 4), {std::string("A\0B", 3)}},
      {"\t 1\n", {"\t 1"}},
      {std::string(100000, 'z'), {std::string(80, 'z')}},
  };
  for (const auto& c : cases) EXPECT_EQ(all_cards(c.text), c.cards) << c.text.substr(0, 20);
}

TEST(CardInput, EndOfInputIsFinal) {
  CardInput in(std::string("A\n"), "deck.dat");
  char c;
  EXPECT_EQ(in.read("A1", {Target(c)}), CardInput::Result::Read);
  EXPECT_EQ(in.read("A1", {Target(c)}), CardInput::Result::End);
  EXPECT_EQ(in.read("A1", {Target(c)}), CardInput::Result::End);
  EXPECT_FALSE(in.failed());
}

TEST(CardInput, UnreadableFieldNamesFileLineColumnsAndCard) {
  struct Case {
    std::string second;
    std::string where;
    std::string shown;
  };
  const Case cases[] = {
      {" 1 3O00", "line 2, columns 3-6", "\" 3O0\" is not a number\n  card: \" 1 3O00\""},
      {" 1\t300", "line 2, columns 3-6", "\"\\t300\" is not a number\n  card: \" 1\\t300\""},
      {std::string(" 1 3\0" "00", 7), "line 2, columns 3-6", "\" 3\\x000\" is not a number\n  card: \" 1 3\\x0000\""},
      {" 11.2.", "line 2, columns 3-6", "\"1.2.\""},
  };
  for (const auto& c : cases) {
    CardInput in("*B03 HEADER\n" + c.second + "\n 2\n", "my deck.dat");
    char mark[4];
    int n = 0;
    float f = 0;
    ASSERT_EQ(in.read("A4", {Target(mark, 4)}), CardInput::Result::Read);
    EXPECT_EQ(in.read("I2,F4.0", {Target(n), Target(f)}), CardInput::Result::Unreadable) << c.second;
    EXPECT_TRUE(in.failed());
    const std::string& m = in.message();
    EXPECT_NE(m.find("\"my deck.dat\""), std::string::npos) << m;
    EXPECT_NE(m.find(c.where), std::string::npos) << m;
    EXPECT_NE(m.find(c.shown), std::string::npos) << m;
    // Nothing is read after an unreadable card.
    EXPECT_EQ(in.read("I2", {Target(n)}), CardInput::Result::Unreadable);
  }
}

TEST(CardInput, VisibleText) {
  EXPECT_EQ(visible_text("AB 1"), "AB 1");
  EXPECT_EQ(visible_text(std::string("\t\0\x7f\xe9\\", 5)), "\\t\\x00\\x7F\\xE9\\\\");
}

}  // namespace
}  // namespace bent
