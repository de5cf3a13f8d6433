#pragma once
// Typed helpers over the preference store. Each kind has one stored form, so a value written by one part
// of the game reads back identically in another:
//   bool      int 1 / 0 (only 1 reads true)
//   date      string, JSON of JsonDateTime: {"value": <binary form>}
//   vector    three floats under key + "_x", "_y", "_z"
//   money     string, BigNumber::ValueString ("12.5|2")
//   colour    string, "#RRGGBBAA"
//   record    string, JSON of the record (needs to_json / from_json for T)
// Getters never throw: an absent key or a stored text that does not parse gives the caller's default.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data_structures/BigNumber.h"
#include "framework/extensions/DateTime.h"
#include "platform/content/Json.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/prefs/PreferenceStore.h"

namespace ZOVExtension {

class PrefsExtension {
  public:
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);

    static void SetDateTime(std::string_view key, const DateTime& value);
    static DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);

    // Writes key + "_x", key + "_y", key + "_z"; nothing under key itself.
    static void SetVector3(std::string_view key, const platform::Vector3& vect);
    // Each component falls back to the matching component of defaultVector.
    static platform::Vector3 GetVector3(std::string_view key, const platform::Vector3& defaultVector);

    static void SetBigNumber(std::string_view key, const BigNumber& bigNumber);
    // Default when absent, or when the text is not "<finite non-negative base>|<32-bit exponent>".
    static BigNumber GetBigNumber(std::string_view key, const BigNumber& defaultValue);
    // GetBigNumber for the player's money: a stored text that does not read is logged with its key and
    // kept under UnreadableKey(key) (a free one: an earlier kept text is never overwritten), and the
    // default is stored in its place, so nothing is lost when the next save overwrites the key.
    static BigNumber GetBigNumberKeepingUnreadable(std::string_view key, const BigNumber& defaultValue);
    // Where an unreadable text of the key goes: key + "_unreadable", then "_unreadable_2", "_3", ...
    static std::string UnreadableKey(std::string_view key, int n = 1);

    // A stored count (times played, bought, logged in): never below 0. A negative stored value (a damaged
    // or hand-edited store) reads as 0; it is logged and 0 is stored, so it is said once.
    static int32_t GetCount(std::string_view key);
    // count + 1, held at the int maximum instead of wrapping past it.
    static int32_t NextCount(int32_t count);

    // "#RRGGBBAA", upper-case hexadecimal, channels [0, 1] scaled to 0..255.
    static void SetColor(std::string_view key, const platform::Color& value);
    // Reads any HTML colour text ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name).
    static platform::Color GetColor(std::string_view key, const platform::Color& defaultValue);

    template <typename T>
    static void SetValue(std::string_view key, const T& value) {
        platform::PlayerPrefs::SetString(key, platform::Json(value).dump());
    }

    template <typename T>
    static T GetValue(std::string_view key, const T& defaultValue) {
        const std::string text = platform::PlayerPrefs::GetString(key, "");
        if (text.empty()) return defaultValue;
        const std::optional<platform::Json> json = platform::ParseJson(text);
        if (!json) return defaultValue;
        try {
            return json->template get<T>();
        } catch (const std::exception&) {
            return defaultValue;  // valid JSON of another shape
        }
    }
};

}  // namespace ZOVExtension
