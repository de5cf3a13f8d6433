#pragma once
// What the ads layer keeps in the preference store.

#include <string>

namespace API::Ads {

class AdPrefsKeys {
  public:
    static constexpr char IsSkippedAOA[] = "IsSkippedAOA";
    static constexpr char NumInterShowed[] = "NumInterShowed";
    static constexpr char NumRewardShowed[] = "NumRewardShowed";
    static constexpr char Settings[] = "Settings";  // the cached ads settings JSON
};

class AdSavedSettings {
  public:
    static bool IsSkippedAOA();
    static void SetIsSkippedAOA(bool value);
    static int NumInterShowed();
    static void SetNumInterShowed(int value);
    static int NumRewardShowed();
    static void SetNumRewardShowed(int value);
};

}  // namespace API::Ads
