/*
 * Checks the date type and its JSON wrapper: calendar arithmetic in ticks, conversion to and from
 * the system clock, local time, and the binary form in which a date is saved. That form packs the
 * kind of time into the top two bits and the ticks into the rest, and the JSON object holds it as
 * one integer. Local-time cases run in a fixture that sets a fixed time zone and puts the old one
 * back, because the zone belongs to the whole process.
 */
#include "framework/extensions/JsonDateTime.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/extensions/DateTime.h"
#include "platform/content/Json.h"

namespace {

using ZOVExtension::DateTime;
using ZOVExtension::DateTimeKind;
using ZOVExtension::JsonDateTime;

// The two kind bits sit above the ticks. The local bit is unsigned because 1 << 63 does not fit a
// signed 64-bit value.
constexpr int64_t kUtcBit = int64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr int64_t kHour = 3600 * DateTime::TicksPerSecond;

// Pins the process time zone to a fixed POSIX rule (no tz database needed) for local-time cases.
class DateTimeLocalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied before setenv, which may overwrite the text that getenv points to.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // POSIX counts offsets westward, so -7 means seven hours ahead, and the change is sure to
        // be picked up only after tzset.
        setenv("TZ", "<+07>-7", 1);  // seven hours ahead of universal time, no daylight saving
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    // Empty when the variable was not set at all, in which case TearDown removes it instead of
    // setting it.
    std::optional<std::string> saved_;
};

TEST(DateTimeTest, CalendarAndTicks) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue.Year(), 1);
    EXPECT_EQ(DateTime::MinValue.Month(), 1);
    EXPECT_EQ(DateTime::MinValue.Day(), 1);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 23:59:59 is the first tick of the last second, so it lies TicksPerSecond - 1 below the
    // maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(),
              DateTime::MaxTicks - (DateTime::TicksPerSecond - 1));

    const DateTime evening(2024, 2, 29, 22, 15, 30, DateTimeKind::Utc);
    EXPECT_EQ(evening.Date().Ticks(), DateTime(2024, 2, 29).Ticks());
    // Cutting off the time of day must not lose the kind.
    EXPECT_EQ(evening.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(evening.Hour(), 22);
    EXPECT_EQ(evening.Minute(), 15);
    EXPECT_EQ(evening.Second(), 30);
    EXPECT_LT(evening.Date(), evening);

    // 2023 is not a leap year, so the day is refused and not carried over into March.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(-1, DateTimeKind::Utc), std::out_of_range);
}

TEST(DateTimeTest, SystemClockInstantsAreUniversal) {
    const DateTime epoch = DateTime::FromTimePoint(std::chrono::system_clock::time_point{});
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    const auto instant = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    EXPECT_EQ(DateTime::FromTimePoint(instant).ToTimePoint(), instant);
}

// The system clock counts 64-bit nanoseconds, about 1677-09-21 to 2262-04-11; dates beyond (the default
// last-login date among them) clamp to its ends instead of overflowing.
TEST(DateTimeTest, SystemClockInstantsClampOutsideTheClockRange) {
    using Clock = std::chrono::system_clock;
    const struct {
        const char* name;
        DateTime date;
        Clock::time_point expected;
    } cases[] = {
        {"MinValue", DateTime::MinValue, Clock::time_point::min()},
        {"year 1600", DateTime(1600, 6, 1, 0, 0, 0, DateTimeKind::Utc), Clock::time_point::min()},
        {"year 2300", DateTime(2300, 1, 1, 0, 0, 0, DateTimeKind::Utc), Clock::time_point::max()},
        {"last tick of 9999", DateTime(DateTime::MaxTicks, DateTimeKind::Unspecified),
         Clock::time_point::max()},
        {"1678 still exact", DateTime(1678, 1, 1, 0, 0, 0, DateTimeKind::Utc),
         Clock::time_point{} - std::chrono::seconds(9'214'560'000)},
        {"2262 still exact", DateTime(2262, 1, 1, 0, 0, 0, DateTimeKind::Utc),
         Clock::time_point{} + std::chrono::seconds(9'214'646'400)},
    };
    // The two exact cases are whole days from 1970: 292 years of 365 days plus 70 leap days make
    // 106650 days, or 9214560000 seconds, back to 1678. Forward to 2262 there is one leap day
    // more, because 2000 was a leap year and 1900 was not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.date.ToTimePoint(), c.expected);
    }
}

TEST_F(DateTimeLocalTest, LocalTimeStoresItsUniversalTicksWithKindBits) {
    const DateTime local(2024, 3, 15, 10, 30, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    // The top two bits read as 2: the local bit is set and the universal one is clear.
    EXPECT_EQ(static_cast<uint64_t>(binary) >> 62, 2u);
    // What is stored is 03:30 universal time, seven hours before the 10:30 shown, so the saved
    // value names the same instant in another zone.
    EXPECT_EQ(static_cast<int64_t>(static_cast<uint64_t>(binary) & ~kLocalBit), local.Ticks() - 7 * kHour);

    const DateTime back = DateTime::FromBinary(binary);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Hour(), 10);

    const DateTime utc = DateTime(2024, 3, 15, 3, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | kUtcBit);
    EXPECT_EQ(utc.ToLocalTime().Ticks(), local.Ticks());
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToTimePoint(), utc.ToTimePoint());
}

TEST_F(DateTimeLocalTest, LocalConversionsClampAtTheEndsOfTheRange) {
    // Seven hours before the first tick would be negative, and seven hours after the last would
    // pass the maximum, so both stay at the end of the range.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
}

TEST(JsonDateTimeTest, JsonFormIsOneIntegerMember) {
    const DateTime date(2024, 3, 15, 10, 30, 0, DateTimeKind::Utc);
    const platform::Json json = JsonDateTime(date);
    EXPECT_EQ(json, platform::Json::parse(R"({"value": )" + std::to_string(date.ToBinary()) + "}"));
    EXPECT_EQ(json.get<JsonDateTime>().ToDateTime().Ticks(), date.Ticks());
    // A missing member is accepted and reads as 0, unlike a member of the wrong type.
    EXPECT_EQ(platform::Json::parse("{}").get<JsonDateTime>().value, 0);
}

TEST(JsonDateTimeTest, MalformedFormsAreRejected) {
    // In turn: a fraction, a number in quotes, a bare number, an array, and 2^64 - 1, which is an
    // integer but does not fit a signed 64-bit value.
    for (const char* text :
         {R"({"value": 1.5})", R"({"value": "12"})", "5", "[1]", R"({"value": 18446744073709551615})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(platform::Json::parse(text).get<JsonDateTime>(), platform::JsonTypeError);
    }
    // Kind bits of universal time over ticks beyond 9999-12-31.
    EXPECT_THROW(JsonDateTime(kUtcBit | (kUtcBit - 1)).ToDateTime(), std::out_of_range);
}

}  // namespace
