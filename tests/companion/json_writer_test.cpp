// The data file's writer: reals read back to the same float with the
// digits the standard shortest-decimal writer gives (its fast paths for
// whole numbers and values of a few decimals included), strings stay valid
// JSON whatever bytes a card held, commas and nesting come out right.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "companion/json_writer.hpp"

namespace bent {
namespace {

std::string shortest(float v) {
  char buf[40];
  return std::string(buf, write_shortest(buf, v));
}

// Reads back to the same bits and, where the standard writer uses fixed
// notation, gives its very digits.
void expect_exact(float v) {
  const std::string s = shortest(v);
  float back = 0.0f;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), back);
  ASSERT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << s;
  ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << s << " for " << std::hexfloat << v;
  char buf[40];
  const std::string standard(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  if (standard.find('e') == std::string::npos) {
    ASSERT_EQ(s, standard);
  }
}

TEST(JsonWriter, RealsReadBackWithTheShortestDigits) {
  // Values of up to three decimals, as the cards and the design decks hold
  // them, on both sides of zero and across the fast path's bound of 1000.
  for (int i = -1500000; i <= 1500000; i += 7) {
    expect_exact(static_cast<float>(i) / 1000.0f);
    expect_exact(static_cast<float>(i / 1000.0));
  }
  for (float v : {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.3f, 999.999f, 1000.001f, 0.0005f, 0.0015f, 16777216.0f,
                  9999999.0f, 1.0e7f, 3.4028235e38f, 1.0e-45f, -1.17549435e-38f})
    expect_exact(v);
  // Random bit patterns and computed values.
  std::mt19937 g(20240601);
  std::uniform_int_distribution<uint32_t> bits;
  for (int k = 0; k < 300000; ++k) {
    const uint32_t x = bits(g);
    float v = 0.0f;
    std::memcpy(&v, &x, sizeof v);
    if (std::isfinite(v)) expect_exact(v);
    expect_exact(static_cast<float>(k) * 0.37f - 5000.0f);
  }
  EXPECT_EQ(shortest(-0.0f), "-0");
  EXPECT_EQ(shortest(253.941f), "253.941");
}

TEST(JsonWriter, WritesValidJsonOfAnyBytes) {
  std::string out;
  {
    JsonWriter w(out);
    w.begin_object();
    w.field("title", std::string_view("A \"B\" \\ C\x01\xe9", 11));
    w.key("list").begin_array();
    w.value(1);
    w.value(2.5f);
    w.value(std::nanf(""));
    w.begin_object();
    w.end_object();
    w.end_array();
    w.text_field("card", std::string_view("LL4 \0\0", 6));
    w.field("ok", true);
    w.end_object();
  }
  EXPECT_EQ(out, R"({"title":"A \"B\" \\ C\u0001\u00e9","list":[1,2.5,null,{}],"card":"LL4","ok":true})");
  const nlohmann::json j = nlohmann::json::parse(out);
  EXPECT_EQ(j["title"].get<std::string>(), "A \"B\" \\ C\x01\xc3\xa9");  // Latin-1 e-acute as UTF-8
}

}  // namespace
}  // namespace bent
