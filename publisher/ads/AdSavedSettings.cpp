/*
 * Passes three ads values straight through to the preference store and keeps no copy of them, so
 * every call works on the stored value. A getter gives false or 0 while its key is absent.
 */
#include "publisher/ads/AdSavedSettings.h"

#include "framework/extensions/PrefsExtension.h"
#include "platform/prefs/PreferenceStore.h"

namespace API::Ads {

bool AdSavedSettings::IsSkippedAOA() {
    return ZOVExtension::PrefsExtension::GetBool(AdPrefsKeys::IsSkippedAOA, false);
}
void AdSavedSettings::SetIsSkippedAOA(bool value) {
    ZOVExtension::PrefsExtension::SetBool(AdPrefsKeys::IsSkippedAOA, value);
}
int AdSavedSettings::NumInterShowed() {
    return platform::PlayerPrefs::GetInt(AdPrefsKeys::NumInterShowed, 0);
}
// Stores the count it is given; adding to the old count is the caller's step.
void AdSavedSettings::SetNumInterShowed(int value) {
    platform::PlayerPrefs::SetInt(AdPrefsKeys::NumInterShowed, value);
}
int AdSavedSettings::NumRewardShowed() {
    return platform::PlayerPrefs::GetInt(AdPrefsKeys::NumRewardShowed, 0);
}
void AdSavedSettings::SetNumRewardShowed(int value) {
    platform::PlayerPrefs::SetInt(AdPrefsKeys::NumRewardShowed, value);
}

}  // namespace API::Ads
