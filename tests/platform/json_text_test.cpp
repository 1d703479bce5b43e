/*
 * Checks that text which is malformed or beyond the limits is refused, and that the readers return
 * zero, null or an empty list for a value of the wrong type.
 */
#include "platform/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace talvocar {
namespace {

// Well-formed at any depth above 0, as in "[[]]" for 2, so only the depth limit can refuse it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonText, RefusesWhatIsMalformedHugeOrDeep) {
  // The length of 4 keeps the zero byte and the x after it, which must not pass as the end of the
  // text. The quotes take the last text two bytes over the size limit.
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("1e999"), std::string("\"\xFF\""), std::string("{}\0x", 4),
        Nested(kMaxJsonDepth + 1), Nested(200'000), '"' + std::string(kMaxJsonBytes, 'x') + '"'}) {
    EXPECT_FALSE(ParseJson(text)) << text.substr(0, 20);
  }
  EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth)));
  EXPECT_TRUE(ParseJson("\"\\\"" + std::string(100, '[') + '"')) << "brackets in a text do not nest";
}

// A lone E9 byte opens a UTF-8 sequence that never continues.
TEST(JsonText, DumpsBrokenTextAsValidUtf8) { EXPECT_TRUE(ParseJson(DumpJson("caf\xE9"))); }

TEST(JsonText, ReadersTakeAnyType) {
  // Fractions are cut towards zero, in texts too. A number too large for an int gives 0, as does a
  // text with anything after its number.
  const std::pair<Json, int> cases[] = {{17, 17},  {-2.9, -2}, {" 17.9", 17}, {"17x", 0},           {"nan", 0},
                                        {1e30, 0}, {true, 0},  {nullptr, 0},  {Json::array({1}), 0}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(IntOf(value), expected) << value;
    EXPECT_TRUE(Field(value, "a").is_null());
    EXPECT_TRUE(Item(value, 1).is_null());
  }
  EXPECT_EQ(TextOf(32), "32");
  EXPECT_EQ(ListOf(Json::array({1, "2", nullptr}), IntOf), (std::vector{1, 2, 0}));
  EXPECT_TRUE(ListOf(Json{{"a", 1}}, IntOf).empty());
}

}  // namespace
}  // namespace talvocar
