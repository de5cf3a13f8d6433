#pragma once
// The ads timing rules, fetched as one JSON text through remote configuration and cached under "Settings".
// Its JSON form has one key per field, named exactly as the field. Reading a text builds the record from
// zero: a key the text lacks gives its field false / 0, not the code default.

#include <optional>
#include <string_view>
#include "platform/content/JsonFwd.h"

namespace API::Ads {

struct AdsRemoteSetting {
    bool IsShowBanner = true;
    bool IsBannerInStart = true;  // carried; nothing reads it
    int MaxClickBanner = 5;
    int TimeBetweenShowFull = 60;
    int TimeDelayInterAfterAOA = 20;
    int MaxClickFull = 5;
    int MaxClickVideo = 5;
    bool IsShowAOA = true;
    float MaxTimeLoadAOAInStart = 13.0f;
    int TimeBetweenRefocusShow = 20;
    int TimeDelayAOAAfterInterReward = 15;
    bool IsRefocusShowAds = true;
    bool SkipAOAInFirstTimeLogin = false;

    // Every field false / 0.
    static AdsRemoteSetting Zero();
    // None when the text is not a JSON object of this record (a field of the wrong type included).
    static std::optional<AdsRemoteSetting> Parse(std::string_view text);

    bool operator==(const AdsRemoteSetting&) const = default;

    // Calls visit(key, member) for every field, in declaration order: the one list of the record's keys,
    // used to zero it, write it and read it.
    template <class Visit>
    static void ForEachField(Visit&& visit) {
        visit("IsShowBanner", &AdsRemoteSetting::IsShowBanner);
        visit("IsBannerInStart", &AdsRemoteSetting::IsBannerInStart);
        visit("MaxClickBanner", &AdsRemoteSetting::MaxClickBanner);
        visit("TimeBetweenShowFull", &AdsRemoteSetting::TimeBetweenShowFull);
        visit("TimeDelayInterAfterAOA", &AdsRemoteSetting::TimeDelayInterAfterAOA);
        visit("MaxClickFull", &AdsRemoteSetting::MaxClickFull);
        visit("MaxClickVideo", &AdsRemoteSetting::MaxClickVideo);
        visit("IsShowAOA", &AdsRemoteSetting::IsShowAOA);
        visit("MaxTimeLoadAOAInStart", &AdsRemoteSetting::MaxTimeLoadAOAInStart);
        visit("TimeBetweenRefocusShow", &AdsRemoteSetting::TimeBetweenRefocusShow);
        visit("TimeDelayAOAAfterInterReward", &AdsRemoteSetting::TimeDelayAOAAfterInterReward);
        visit("IsRefocusShowAds", &AdsRemoteSetting::IsRefocusShowAds);
        visit("SkipAOAInFirstTimeLogin", &AdsRemoteSetting::SkipAOAInFirstTimeLogin);
    }
};

void to_json(platform::Json& json, const AdsRemoteSetting& setting);
// Throws platform::JsonError on a field of the wrong type.
void from_json(const platform::Json& json, AdsRemoteSetting& setting);

}  // namespace API::Ads
