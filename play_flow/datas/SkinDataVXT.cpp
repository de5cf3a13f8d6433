/*
 * Tracks how much of a skin has been collected: the count is read from the preference store at
 * each call, while the total to reach comes from the content record.
 */
#include "play_flow/datas/SkinDataVXT.h"

#include "platform/prefs/PreferenceStore.h"

ZOV_CONTENT_REGISTRAR(SkinDataVXT) =
    ShopDataVXT::RegisterFields(platform::TypeRegistry::Instance().Record<SkinDataVXT>("SkinDataVXT"))
        .Field("ModelTemplate", &SkinDataVXT::ModelTemplate)
        .Field("TotalUnlockProgress", &SkinDataVXT::TotalUnlockProgress)
        .Field("AdsPrice", &SkinDataVXT::AdsPrice);

int SkinDataVXT::UnlockProgress() const {
    return platform::PlayerPrefs::GetInt("get_skin_progress_" + ID, 0);
}

void SkinDataVXT::SetUnlockProgress(int value) {
    platform::PlayerPrefs::SetInt("get_skin_progress_" + ID, value);
}

float SkinDataVXT::UnlockPercent() const {
    // A total of 0 would divide by zero (NaN or infinity on the collection bar).
    if (TotalUnlockProgress <= 0) return 1.0f;
    // Both sides are cast because 3 of 4 as integers would give 0, not 0.75. The result is not
    // capped: 5 of 4 gives 1.25.
    return static_cast<float>(UnlockProgress()) / static_cast<float>(TotalUnlockProgress);
}

bool SkinDataVXT::CanUnlock() const {
    return UnlockProgress() >= TotalUnlockProgress;
}
