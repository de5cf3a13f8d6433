#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Coins {
    int amount = 0;
};

}  // namespace

template <>
struct platform::TextOf<Coins> {
    static std::string Text(const Coins& c) { return std::to_string(c.amount) + "c"; }
};

namespace platform {
namespace {

TEST(FormatTest, TemplatesTakeNumbersTextsAndGameTypes) {
    EXPECT_EQ(Format("{0}/{1}", 3, 5), "3/5");
    EXPECT_EQ(Format("({:.2f}, {:.2f})", 1.0f, 2.345f), "(1.00, 2.35)");
    EXPECT_EQ(Format("{:08x}", 0xBEEFu), "0000beef");
    // A game type prints as its text, and the field's width and alignment apply to that text.
    EXPECT_EQ(Format("${0}", Coins{12}), "$12c");
    EXPECT_EQ(Format("[{:>5}]", Coins{7}), "[   7c]");
    // Text from data is an argument: its braces are printed, never read as fields.
    const std::string fromData = "{0} {1:x} {";
    EXPECT_EQ(Format("name: {0}", fromData), "name: {0} {1:x} {");
}

}  // namespace
}  // namespace platform
