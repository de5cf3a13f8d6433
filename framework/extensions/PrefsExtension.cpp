#include "framework/extensions/PrefsExtension.h"

#include <exception>

#include "framework/extensions/JsonDateTime.h"

namespace ZOVExtension {

using platform::PlayerPrefs;

void PrefsExtension::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool PrefsExtension::GetBool(std::string_view key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsExtension::SetDateTime(std::string_view key, const DateTime& value) {
    SetValue(key, JsonDateTime(value));
}

DateTime PrefsExtension::GetDateTime(std::string_view key, const DateTime& defaultValue) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return defaultValue;
    try {
        return json.get<JsonDateTime>().ToDateTime();
    } catch (const std::exception&) {
        return defaultValue;  // not our record, or ticks outside the calendar
    }
}

void PrefsExtension::SetBigNumber(std::string_view key, const BigNumber& bigNumber) {
    PlayerPrefs::SetString(key, bigNumber.ValueString());
}

BigNumber PrefsExtension::GetBigNumber(std::string_view key, const BigNumber& defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    BigNumber value;
    if (!BigNumber::TryParseValueString(PlayerPrefs::GetString(key, ""), value)) return defaultValue;
    return value;
}

}  // namespace ZOVExtension
