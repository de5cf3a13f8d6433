/*
 * Converts typed values to the int, float and string entries of PlayerPrefs and back. Getters read
 * the store afresh on each call and hold no copy, so a value set by one caller is what the next
 * one reads. GetBigNumberKeepingUnreadable and GetCount are not pure reads: when they reject a
 * stored value they log it and write a replacement under the same key.
 */
#include "framework/extensions/PrefsExtension.h"

#include <exception>
#include <limits>

#include "framework/extensions/JsonDateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace ZOVExtension {

using platform::PlayerPrefs;

void PrefsExtension::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool PrefsExtension::GetBool(std::string_view key, bool defaultValue) {
    // The default passes through the same 1 / 0 form. A stored 2 reads false even when the default
    // is true, because the default stands in only for an absent key.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsExtension::SetDateTime(std::string_view key, const DateTime& value) {
    SetValue(key, JsonDateTime(value));
}

DateTime PrefsExtension::GetDateTime(std::string_view key, const DateTime& defaultValue) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    const std::optional<platform::Json> json = platform::ParseJson(text);
    if (!json) return defaultValue;
    // ToDateTime must run inside the try too: GetValue would guard only the conversion to
    // JsonDateTime, not the step from there to a date.
    try {
        return json->get<JsonDateTime>().ToDateTime();
    } catch (const std::exception&) {
        return defaultValue;  // not our record, or ticks outside the calendar
    }
}

void PrefsExtension::SetVector3(std::string_view key, const platform::Vector3& vect) {
    const std::string prefix(key);
    PlayerPrefs::SetFloat(prefix + "_x", vect.x);
    PlayerPrefs::SetFloat(prefix + "_y", vect.y);
    PlayerPrefs::SetFloat(prefix + "_z", vect.z);
}

platform::Vector3 PrefsExtension::GetVector3(std::string_view key, const platform::Vector3& defaultVector) {
    const std::string prefix(key);
    // With only "_x" stored as 5 and a default of (1, 2, 3), the result is (5, 2, 3).
    return platform::Vector3(PlayerPrefs::GetFloat(prefix + "_x", defaultVector.x),
                             PlayerPrefs::GetFloat(prefix + "_y", defaultVector.y),
                             PlayerPrefs::GetFloat(prefix + "_z", defaultVector.z));
}

void PrefsExtension::SetBigNumber(std::string_view key, const BigNumber& bigNumber) {
    // Money is saved every second; the text is built in a buffer kept for the next save.
    thread_local std::string text;
    bigNumber.WriteValueString(text);
    PlayerPrefs::SetString(key, text);
}

BigNumber PrefsExtension::GetBigNumber(std::string_view key, const BigNumber& defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    BigNumber value;
    if (!BigNumber::TryParseValueString(PlayerPrefs::GetString(key, ""), value)) return defaultValue;
    return value;
}

BigNumber PrefsExtension::GetBigNumberKeepingUnreadable(std::string_view key, const BigNumber& defaultValue) {
    // An absent key leaves here, so a first run logs nothing and creates no backup.
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = PlayerPrefs::GetString(key, "");
    BigNumber value;
    if (BigNumber::TryParseValueString(text, value)) return value;
    // Enough numbered keys for every damage a store could see; past them the text is only logged.
    constexpr int kMaxKept = 100;
    // Stops at the first free backup key: with the first two taken n ends at 3, and with all 100
    // taken it ends at 101, which the check below turns into log-only.
    int n = 1;
    while (n <= kMaxKept && PlayerPrefs::HasKey(UnreadableKey(key, n))) ++n;
    std::string kept = "it could not be kept (every backup key is taken)";
    if (n <= kMaxKept) {
        kept = "it is kept under \"" + UnreadableKey(key, n) + "\"";
        PlayerPrefs::SetString(UnreadableKey(key, n), text);
    }
    platform::Log::Error(platform::Format(
        "Stored money \"{0}\" does not read ({1} bytes); {2}, and it reads as {3} from now on", key,
        text.size(), kept, defaultValue.ToString()));
    // Must come after the backup is written, since this replaces the only other stored copy of the
    // text.
    SetBigNumber(key, defaultValue);
    return defaultValue;
}

std::string PrefsExtension::UnreadableKey(std::string_view key, int n) {
    std::string name(key);
    name += "_unreadable";
    if (n > 1) name += "_" + std::to_string(n);
    return name;
}

int32_t PrefsExtension::GetCount(std::string_view key) {
    const int32_t count = PlayerPrefs::GetInt(key, 0);
    if (count >= 0) return count;
    platform::Log::Warning(platform::Format(
        "Stored count \"{0}\" was {1}; counts are never below 0, so it reads as 0", key, count));
    PlayerPrefs::SetInt(key, 0);
    return 0;
}

int32_t PrefsExtension::NextCount(int32_t count) {
    // Compares before adding, because signed overflow is undefined: 2147483647 comes back
    // unchanged.
    return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

void PrefsExtension::SetColor(std::string_view key, const platform::Color& value) {
    PlayerPrefs::SetString(key, "#" + platform::ColorUtility::ToHtmlStringRGBA(value));
}

platform::Color PrefsExtension::GetColor(std::string_view key, const platform::Color& defaultValue) {
    platform::Color color = defaultValue;
    if (!platform::ColorUtility::TryParseHtmlString(PlayerPrefs::GetString(key, ""), color))
        return defaultValue;
    // Reached only after a successful parse; a failure returns defaultValue itself, whatever the
    // parser left in color.
    return color;
}

}  // namespace ZOVExtension
