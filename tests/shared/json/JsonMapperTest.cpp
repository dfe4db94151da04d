/*
 * Checks the mapping between described structs and JSON text in both directions. The sample types
 * cover a base struct, nested lists, an enumeration, optionals and 64-bit integers, and each case
 * passes them through Serialize, Parse or both. Together the cases fix what is tolerated (missing
 * or unknown members, whole numbers with a fraction or exponent) and what raises JsonError.
 */
#include "json/JsonMapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The gap before 7 tells the enumeration's value apart from its position.
enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 7 };

// The default of shared is not zero, so a default that was kept can be told from a member that was
// zeroed.
struct Base {
    std::string error;
    std::uint32_t shared = 3;
};
BOOST_DESCRIBE_STRUCT(Base, (), (error, shared))

struct Item {
    std::string name;
    float score = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (), (name, score))

struct Record : Base {
    std::uint64_t big = 0;
    std::int64_t signedBig = 0;
    std::int32_t small = -1;
    bool flag = false;
    Colour colour = Colour::Red;
    std::vector<Item> items;
    std::optional<std::string> note;
    std::optional<std::int32_t> maybe;
};
// Naming Base here is what brings error and shared into the mapping. The order of this list is the
// order expected in the written text, so a new field has to be added here as well.
BOOST_DESCRIBE_STRUCT(Record, (Base), (big, signedBig, small, flag, colour, items, note, maybe))

using Quillane::JsonError;
using Quillane::Parse;
using Quillane::Serialize;

TEST(JsonMapper, WritesBaseMembersFirstInDeclarationOrder) {
    Record record;
    record.error = "e";
    record.items = {{"a", 0.7f}};
    // Compared in two ways: the text before "items" character by character, which fixes the order,
    // then the whole as parsed values, where member order does not count. An empty optional string
    // is written as "", an empty optional number as null.
    const std::string text = Serialize(record);
    EXPECT_EQ(text.substr(0, text.find("\"items\"")),
              R"({"error":"e","shared":3,"big":0,"signedBig":0,"small":-1,"flag":false,"colour":0,)");
    // The float is written as the shortest decimal of the float, not of its widened double.
    EXPECT_EQ(boost::json::parse(text), boost::json::parse(R"({"error":"e","shared":3,"big":0,"signedBig":0,)"
                                                           R"("small":-1,"flag":false,"colour":0,)"
                                                           R"("items":[{"name":"a","score":0.7}],)"
                                                           R"("note":"","maybe":null})"));
}

TEST(JsonMapper, SixtyFourBitIntegersSurviveTheRoundTripExactly) {
    // 2^53 + 1 is the first whole number a double cannot hold; passing through one would turn
    // 9007199254740993 into 9007199254740992.
    const std::vector<std::uint64_t> values = {(1ull << 53) + 1, std::numeric_limits<std::uint64_t>::max(),
                                               9223372036854775807ull, 0};
    for (std::uint64_t value : values) {
        Record record;
        record.big = value;
        record.signedBig = std::numeric_limits<std::int64_t>::min() + 1;
        const Record back = Parse<Record>(Serialize(record));
        EXPECT_EQ(back.big, value);
        EXPECT_EQ(back.signedBig, record.signedBig);
    }
    // Parsed from literal text, so an error in Serialize cannot cancel out one in Parse. This
    // value is beyond the signed 64-bit range.
    EXPECT_EQ(Parse<Record>(R"({"big":18446744073709551615})").big,
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Parse<Record>(R"({"big":9007199254740993})").big, 9007199254740993ull);
}

TEST(JsonMapper, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    const Record record = Parse<Record>(R"({"small":5,"unknown":{"deep":[1,2]},"flag":true,"note":null})");
    EXPECT_EQ(record.small, 5);
    EXPECT_TRUE(record.flag);
    EXPECT_EQ(record.shared, 3u);
    EXPECT_EQ(record.error, "");
    EXPECT_FALSE(record.note.has_value());
    EXPECT_TRUE(record.items.empty());
    const Record empty = Parse<Record>("{}");
    EXPECT_EQ(empty.small, -1);
}

TEST(JsonMapper, ReadsNestedListsEnumsAndOptionals) {
    const Record record =
        Parse<Record>(R"({"colour":7,"items":[{"name":"x","score":1},{"name":"y"}],"note":"n","maybe":4})");
    EXPECT_EQ(record.colour, Colour::Blue);
    ASSERT_EQ(record.items.size(), 2u);
    EXPECT_EQ(record.items[0].score, 1.0f);
    EXPECT_EQ(record.items[1].name, "y");
    EXPECT_EQ(record.note, "n");
    EXPECT_EQ(record.maybe, 4);
}

TEST(JsonMapper, RejectsBadTextAndWrongShapesWithTheMemberNamed) {
    struct Case {
        const char* json;
        const char* messagePart;
    };
    // The messages lead from the outer member to the inner one, as in "items: [0]: name".
    // 4294967296 is 2^32, too large for small, and 1.5 is refused because it is not whole.
    const std::vector<Case> cases = {
        {"", "invalid JSON"},
        {R"({"big":1)", "invalid JSON"},
        {"[1,2]", "expected an object"},
        {R"({"big":-1})", "big"},
        {R"({"small":4294967296})", "small"},
        {R"({"small":1.5})", "small"},
        {R"({"flag":1})", "flag"},
        {R"({"error":5})", "error"},
        {R"({"items":[{"name":3}]})", "items: [0]: name"},
        {R"({"items":{}})", "items"},
        {R"({"big":1e300})", "big"},
        {"\"text\"", "expected an object"},
    };
    // Caught by hand rather than with EXPECT_THROW because the message has to be read too.
    for (const Case& c : cases) {
        try {
            Parse<Record>(c.json);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << c.json << " gave " << error.what();
        }
    }
}

TEST(JsonMapper, AcceptsWholeNumbersWrittenAsFractions) {
    // Only big is compared, 1e3 giving 1000; for small it is enough that 3.0 does not throw,
    // unlike 1.5 above.
    EXPECT_EQ(Parse<Record>(R"({"small":3.0,"big":1e3})").big, 1000u);
}

} // namespace
