/*
 * Maps each player value to one key in PrefsKeys and keeps no cached copy, so the vibration
 * callback is the only state held in memory.
 */
#include "framework/common/PlayerDatas.h"

#include "framework/common/PrefsKeys.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/prefs/PreferenceStore.h"

namespace ZOVExtension {

using platform::PlayerPrefs;

std::function<void(bool)> PlayerDatas::OnChangeVibrateSettingCallback;

bool PlayerDatas::CanVibrate() {
    return PrefsExtension::GetBool(PrefsKeys::CAN_VIBRATE, true);
}

void PlayerDatas::SetCanVibrate(bool value) {
    PrefsExtension::SetBool(PrefsKeys::CAN_VIBRATE, value);
    // Runs on every set, even when the value is unchanged; the test is needed because calling an
    // empty std::function throws.
    if (OnChangeVibrateSettingCallback) OnChangeVibrateSettingCallback(CanVibrate());
}

bool PlayerDatas::IsRatedApp() {
    return PrefsExtension::GetBool(PrefsKeys::IS_RATED_APP, false);
}
void PlayerDatas::SetIsRatedApp(bool value) {
    PrefsExtension::SetBool(PrefsKeys::IS_RATED_APP, value);
}

int32_t PlayerDatas::RateCount() {
    return PrefsExtension::GetCount(PrefsKeys::RATE_COUNT);
}
void PlayerDatas::SetRateCount(int32_t value) {
    PlayerPrefs::SetInt(PrefsKeys::RATE_COUNT, value);
}

DateTime PlayerDatas::LastTimeLogin() {
    // With nothing stored, the gap to today comes out at some two thousand years, so callers
    // counting days must test for MinValue first.
    return PrefsExtension::GetDateTime(PrefsKeys::LAST_TIME_LOGIN, DateTime::MinValue);
}
void PlayerDatas::SetLastTimeLogin(const DateTime& value) {
    PrefsExtension::SetDateTime(PrefsKeys::LAST_TIME_LOGIN, value);
}

int32_t PlayerDatas::DayLogin() {
    return PrefsExtension::GetCount(PrefsKeys::DAY_LOGIN);
}
void PlayerDatas::SetDayLogin(int32_t value) {
    // Writes the day count alone; LastTimeLogin is stored separately and does not move with it.
    PlayerPrefs::SetInt(PrefsKeys::DAY_LOGIN, value);
}

}  // namespace ZOVExtension
