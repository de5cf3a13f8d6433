#include "platform/content/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Stored records and settings come back from disk or the network: parsing must never throw, and a reader
// that turns a value down throws the JSON error its callers catch.
TEST(JsonTest, ParsingNeverThrowsAndReadersReportTheirFailuresAsJsonErrors) {
    for (const char* bad : {"", "{", "{\"a\": }", "nan", "{\"a\": 1} trailing"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseJson(bad).has_value());
    }
    const auto parsed = ParseJson(R"({"value": 5, "name": "x"})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["value"].get<int>(), 5);
    EXPECT_EQ(parsed->dump(), R"({"name":"x","value":5})");

    try {
        ThrowJsonTypeError("value is not a bool", *parsed);
        FAIL() << "no throw";
    } catch (const JsonTypeError& e) {
        EXPECT_NE(std::string(e.what()).find("value is not a bool"), std::string::npos);
    }
    EXPECT_THROW(ThrowJsonRangeError("value is out of range", *parsed), JsonError);
    EXPECT_THROW((void)(*parsed)["name"].get<int>(), JsonTypeError);
}

}  // namespace
}  // namespace platform
