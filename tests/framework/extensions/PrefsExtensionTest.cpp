/*
 * Runs the preference helpers against a fresh in-memory store, checking both the value a getter
 * returns and the raw text or number left under the key. Tests write through PrefsExtension or
 * PlayerDatas and inspect the result through PlayerPrefs, or plant raw content there and read it
 * through the helper. Malformed content must give the caller's default rather than an error. The
 * store, the vibration callback and the TZ variable are process-wide state, so the fixture sets
 * them up before a test and puts them back afterwards. Fallbacks differ from the expected good
 * values, so a getter that wrongly falls back is noticed.
 */
#include "framework/extensions/PrefsExtension.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/common/PlayerDatas.h"
#include "framework/common/PrefsKeys.h"
#include "framework/extensions/JsonDateTime.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

using platform::PlayerPrefs;
using platform::PreferenceStore;
using ZOVExtension::BigNumber;
using ZOVExtension::DateTime;
using ZOVExtension::DateTimeKind;
using ZOVExtension::PlayerDatas;
using ZOVExtension::PrefsExtension;
using ZOVExtension::PrefsKeys;

// Each test starts on an empty in-memory store, with no vibration callback and a fixed time zone.
class PrefsExtensionTest : public ::testing::Test {
  protected:
    // The store is installed first because everything below and in the tests reads or writes
    // through it.
    void SetUp() override {
        PlayerPrefs::Install(PreferenceStore::OpenInMemory());
        PlayerDatas::OnChangeVibrateSettingCallback = nullptr;
        // The old value has to be copied before setenv, which may invalidate the pointer getenv
        // returned.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        // POSIX offsets count hours west of Greenwich, so the positive 5 means UTC-5. The fixed
        // zone makes the expected UTC hours in the date tests the same on every machine.
        setenv("TZ", "<-05>5", 1);  // five hours behind universal time, no daylight saving
        // Makes the C library reread TZ; changing the variable alone need not affect later local
        // time conversions.
        tzset();
    }
    void TearDown() override {
        // A test may install a lambda that captures its own locals by reference, so the callback
        // must not outlive that test.
        PlayerDatas::OnChangeVibrateSettingCallback = nullptr;
        PlayerPrefs::Install(nullptr);
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Needed after either branch, otherwise later tests in the process could keep the fixed
        // zone.
        tzset();
    }

  private:
    // Empty means TZ was not set at all, in which case TearDown removes the variable instead of
    // setting it to some text.
    std::optional<std::string> savedTz_;
};

TEST_F(PrefsExtensionTest, BoolIsTrueOnlyForTheInt1) {
    EXPECT_TRUE(PrefsExtension::GetBool("absent", true));
    EXPECT_FALSE(PrefsExtension::GetBool("absent", false));

    PrefsExtension::SetBool("flag", true);
    // The default -7 is never written, so an absent key cannot pass for a stored 0 or 1.
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -7), 1);
    PrefsExtension::SetBool("flag", false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -7), 0);

    // Reading with both defaults shows that the default matters only for an absent key: a stored 2
    // or -1 gives false even when the default is true.
    for (const int32_t stored : {0, 1, 2, -1}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("flag", stored);
        EXPECT_EQ(PrefsExtension::GetBool("flag", true), stored == 1);
        EXPECT_EQ(PrefsExtension::GetBool("flag", false), stored == 1);
    }
}

TEST_F(PrefsExtensionTest, DateRoundTripsALocalTimeWithItsKindBits) {
    const DateTime fallback(2001, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    EXPECT_EQ(PrefsExtension::GetDateTime("login", fallback).Ticks(), fallback.Ticks());
    PlayerPrefs::SetString("login", "");
    EXPECT_EQ(PrefsExtension::GetDateTime("login", fallback).Ticks(), fallback.Ticks());

    const DateTime local(2024, 12, 31, 22, 0, 0, DateTimeKind::Local);
    PrefsExtension::SetDateTime("login", local);

    const platform::Json stored = platform::Json::parse(PlayerPrefs::GetString("login"));
    ASSERT_TRUE(stored.contains("value"));
    // Kind 2 in the top two bits sets the sign bit, so the stored JSON number is negative. The
    // unsigned cast lets the shift below yield 2 instead of a sign-extended negative value.
    const auto binary = static_cast<uint64_t>(stored["value"].get<int64_t>());
    EXPECT_EQ(binary >> 62, 2u);
    // Stored as universal time: 22:00 at UTC-5 is 03:00 the next day.
    EXPECT_EQ(binary & ((uint64_t{1} << 62) - 1),
              static_cast<uint64_t>(DateTime(2025, 1, 1, 3, 0, 0).Ticks()));

    // Reading reverses the shift: 03:00 on 1 January less five hours is 22:00 on 31 December. The
    // Date check would give 1 January if the value stayed in universal time.
    const DateTime back = PrefsExtension::GetDateTime("login", fallback);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Date().Ticks(), DateTime(2024, 12, 31).Ticks());
}

TEST_F(PrefsExtensionTest, MalformedStoredDatesReadAsTheDefault) {
    const DateTime fallback(2001, 2, 3);
    // The texts cover broken JSON, wrong top-level types and wrong value types. The last one is a
    // well-formed integer, 2^62 - 1: its two kind bits are 0 and all tick bits are set, so it is
    // the tick count that gets refused.
    for (const char* text : {"not json", "{\"value\": 1.5}", "{\"value\": \"5\"}", "[]", "7",
                             "{\"value\": ", "{\"value\": 4611686018427387903}"}) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("login", text);
        EXPECT_EQ(PrefsExtension::GetDateTime("login", fallback).Ticks(), fallback.Ticks());
    }
}

TEST_F(PrefsExtensionTest, MoneyStoresItsStorageText) {
    // The text is the base, a bar and the exponent, with no JSON around it.
    PrefsExtension::SetBigNumber("money", BigNumber(12.5, 2));
    EXPECT_EQ(PlayerPrefs::GetString("money"), "12.5|2");
    const BigNumber back = PrefsExtension::GetBigNumber("money", BigNumber(3.0));
    EXPECT_EQ(back.baseValue, 12.5);
    EXPECT_EQ(back.exponent, 2);
}

TEST_F(PrefsExtensionTest, MalformedAndHostileMoneyTextsReadAsTheDefault) {
    struct Case {
        const char* stored;  // nullptr: key absent
        double base;
        int32_t exponent;
        bool isDefault;
    };
    const BigNumber fallback(42.0, 1);
    // One exponent step is a factor of 1000. So 1500|0 reads as 1.5 with exponent 1, and 1e3|1 as
    // 1 with exponent 2. In the overflow row, 5000 would become 5 and push the exponent to
    // 2147483648. For rows marked isDefault the base and exponent columns are ignored.
    const std::vector<Case> cases = {
        {nullptr, 0, 0, true},
        {"12.5|2", 12.5, 2, false},
        {"1500|0", 1.5, 1, false},  // normalised on read
        {"0|0", 0, 0, false},
        {"5|-1", 5, -1, false},
        {"1e3|1", 1, 2, false},
        {"12.5", 0, 0, true},
        {"1|2|3", 0, 0, true},
        {"abc|1", 0, 0, true},
        {"nan|0", 0, 0, true},
        {"inf|1", 0, 0, true},
        {"-5|0", 0, 0, true},
        {"1|99999999999", 0, 0, true},
        {"1| 2", 0, 0, true},
        {" 1|2", 0, 0, true},
        {"1|2 ", 0, 0, true},
        {"1|2x", 0, 0, true},
        {"1,5|2", 0, 0, true},
        {"5000|2147483647", 0, 0, true},  // normalising would carry past the 32-bit exponent
        {"", 0, 0, true},
        {"|", 0, 0, true},
        {"1|", 0, 0, true},
        {"|1", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Clears the previous row's text, so a row with nullptr really reads an absent key.
        PlayerPrefs::DeleteKey("money");
        if (c.stored) PlayerPrefs::SetString("money", c.stored);
        const BigNumber value = PrefsExtension::GetBigNumber("money", fallback);
        EXPECT_EQ(value.baseValue, c.isDefault ? fallback.baseValue : c.base);
        EXPECT_EQ(value.exponent, c.isDefault ? fallback.exponent : c.exponent);
        // The bad text stays until the next write.
        if (c.stored) {
            EXPECT_EQ(PlayerPrefs::GetString("money"), c.stored);
        }
    }
}

TEST_F(PrefsExtensionTest, VectorUsesThreeComponentKeysOnly) {
    // The name is only a prefix for the three component keys. All three numbers are exact in
    // binary floating point, which is why the checks can use plain equality.
    PrefsExtension::SetVector3("spawn", platform::Vector3(1.5f, -2.0f, 3.25f));
    EXPECT_FALSE(PlayerPrefs::HasKey("spawn"));
    EXPECT_EQ(PlayerPrefs::GetFloat("spawn_x"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("spawn_y"), -2.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("spawn_z"), 3.25f);
    const platform::Vector3 back = PrefsExtension::GetVector3("spawn", platform::Vector3(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(back.x, 1.5f);
    EXPECT_EQ(back.y, -2.0f);
    EXPECT_EQ(back.z, 3.25f);

    // Each component falls back on its own.
    PlayerPrefs::SetFloat("partial_y", 4.0f);
    // Only the y key exists here, so x and z come from the default while y does not.
    const platform::Vector3 partial =
        PrefsExtension::GetVector3("partial", platform::Vector3(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(partial.x, 7.0f);
    EXPECT_EQ(partial.y, 4.0f);
    EXPECT_EQ(partial.z, 9.0f);
}

TEST_F(PrefsExtensionTest, ColourIsStoredAsHashAndEightUpperCaseDigits) {
    PrefsExtension::SetColor("tint", platform::Color(1.0f, 0.0f, 0.5f, 0.25f));
    const std::string stored = PlayerPrefs::GetString("tint");
    ASSERT_EQ(stored.size(), 9u);
    // Only red and green are compared as text. Blue is 0.5 * 255 = 127.5, which lies between two
    // byte values, so the digits after #FF00 are left to the tolerance checks below.
    EXPECT_EQ(stored.substr(0, 5), "#FF00");
    EXPECT_EQ(stored.find_first_of("abcdef"), std::string::npos);

    const platform::Color back = PrefsExtension::GetColor("tint", platform::Color::Black());
    EXPECT_EQ(back.r, 1.0f);
    EXPECT_EQ(back.g, 0.0f);
    // Eight bits per channel lose precision; one step of 1/255 is the allowed error.
    EXPECT_NEAR(back.b, 0.5f, 1.0f / 255.0f);
    EXPECT_NEAR(back.a, 0.25f, 1.0f / 255.0f);

    // A colour name is accepted without a hash, whereas bare hex digits such as FF0000FF in the
    // list below are not.
    PlayerPrefs::SetString("tint", "red");
    EXPECT_EQ(PrefsExtension::GetColor("tint", platform::Color::Black()).r, 1.0f);

    const platform::Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    for (const char* text : {"", "#12", "#GGGGGG", "FF0000FF", "#FF0000FF00", "not a colour"}) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("tint", text);
        const platform::Color value = PrefsExtension::GetColor("tint", fallback);
        EXPECT_EQ(value.r, fallback.r);
        EXPECT_EQ(value.a, fallback.a);
    }
    EXPECT_EQ(PrefsExtension::GetColor("absent", fallback).g, fallback.g);
}

// A sample record for the JSON-backed GetValue and SetValue.
struct AdsSettings {
    int32_t interval = 0;
    std::string placement;
};
// Both conversion functions are found by argument-dependent lookup, so they must stay in the same
// namespace as AdsSettings.
void to_json(platform::Json& json, const AdsSettings& value) {
    json = platform::Json{{"interval", value.interval}, {"placement", value.placement}};
}
// The defaults given to value() apply only when a member is absent. A member of the wrong type
// makes it throw, and GetValue answers that with the caller's fallback.
void from_json(const platform::Json& json, AdsSettings& value) {
    value.interval = json.value("interval", 0);
    value.placement = json.value("placement", std::string());
}

TEST_F(PrefsExtensionTest, RecordsRoundTripAndBadTextReadsAsTheDefault) {
    const AdsSettings fallback{99, "fallback"};
    EXPECT_EQ(PrefsExtension::GetValue("ads", fallback).placement, "fallback");

    PrefsExtension::SetValue("ads", AdsSettings{30, "level_end"});
    const AdsSettings back = PrefsExtension::GetValue("ads", fallback);
    EXPECT_EQ(back.interval, 30);
    EXPECT_EQ(back.placement, "level_end");

    // A missing member is the zero value of its type, as the engine's reader does.
    PlayerPrefs::SetString("ads", R"({"interval": 5})");
    // The fallback is never merged in member by member: once the text converts, the absent
    // placement is empty and not "fallback".
    EXPECT_EQ(PrefsExtension::GetValue("ads", fallback).interval, 5);
    EXPECT_EQ(PrefsExtension::GetValue("ads", fallback).placement, "");

    // These fail at different stages: some are not JSON at all, while the last two parse but do
    // not convert to AdsSettings. In each case the whole fallback is returned, including
    // placement.
    for (const char* text : {"", "{", "garbage", R"({"interval": "often"})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("ads", text);
        const AdsSettings value = PrefsExtension::GetValue("ads", fallback);
        EXPECT_EQ(value.interval, 99);
        EXPECT_EQ(value.placement, "fallback");
    }
}

// Nothing has been stored, so these are the defaults built into the getters. Vibration is the only
// flag that starts as true.
TEST_F(PrefsExtensionTest, PlayerDatasDefaultsOnAFreshStore) {
    EXPECT_TRUE(PlayerDatas::CanVibrate());
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(PlayerDatas::RateCount(), 0);
    EXPECT_EQ(PlayerDatas::LastTimeLogin().Ticks(), DateTime::MinValue.Ticks());
    EXPECT_EQ(PlayerDatas::DayLogin(), 0);
}

TEST_F(PrefsExtensionTest, PlayerDatasStoreUnderTheirKeys) {
    // False is the opposite of the fresh-store default, so the later read cannot succeed by
    // falling back.
    PlayerDatas::SetCanVibrate(false);  // no callback: only stores
    PlayerDatas::SetIsRatedApp(true);
    PlayerDatas::SetRateCount(3);
    PlayerDatas::SetDayLogin(12);
    const DateTime login(2024, 5, 6, 7, 8, 9, DateTimeKind::Local);
    PlayerDatas::SetLastTimeLogin(login);

    // The raw keys are read with -1, a value no setter here stores, to tell a missing write from a
    // stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKeys::CAN_VIBRATE, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKeys::IS_RATED_APP, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKeys::RATE_COUNT, -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKeys::DAY_LOGIN, -1), 12);
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefsKeys::LAST_TIME_LOGIN));
    EXPECT_FALSE(PlayerDatas::CanVibrate());
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(PlayerDatas::LastTimeLogin().Ticks(), login.Ticks());
    EXPECT_EQ(PlayerDatas::LastTimeLogin().Kind(), DateTimeKind::Local);
}

TEST_F(PrefsExtensionTest, VibrateCallbackGetsTheValueReadBackAfterStoring) {
    std::vector<std::pair<bool, int32_t>> calls;  // argument, stored int at call time
    PlayerDatas::OnChangeVibrateSettingCallback = [&calls](bool value) {
        // Reading the store inside the callback pins the order: the setter must store first and
        // notify second, or the recorded int would be the old one.
        calls.emplace_back(value, PlayerPrefs::GetInt(PrefsKeys::CAN_VIBRATE, -1));
    };
    PlayerDatas::SetCanVibrate(false);
    PlayerDatas::SetCanVibrate(true);
    // ASSERT stops the test here if a call is missing, since the lines below index into the
    // vector.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(false, 0));
    EXPECT_EQ(calls[1], std::make_pair(true, 1));

    // The other setters never call it.
    PlayerDatas::SetIsRatedApp(true);
    PlayerDatas::SetDayLogin(1);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
