#include "publisher/ads/AdsRemoteSetting.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace API::Ads {

namespace {

// The text comes from the network: a number its field cannot hold would be an undefined conversion, so it
// rejects the text like a wrong type does.
template <class T>
bool Fits(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, int>) {
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
        if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            return v >= INT_MIN && v <= INT_MAX;
        }
        const double v = value.get<double>();
        return v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0;
    } else {
        static_assert(std::is_same_v<T, float>);
        if (!value.is_number_float()) return true;  // every 64-bit integer is within float range
        const double v = value.get<double>();
        return v >= -static_cast<double>(FLT_MAX) && v <= static_cast<double>(FLT_MAX);
    }
}

template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    // A JSON bool is no number and a number is no bool: a mismatch rejects the whole text.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean())
            throw nlohmann::json::type_error::create(302, std::string(key) + " is not a bool", &json);
    } else {
        if (!it->is_number())
            throw nlohmann::json::type_error::create(302, std::string(key) + " is not a number", &json);
        if (!Fits<T>(*it))
            throw nlohmann::json::out_of_range::create(406, std::string(key) + " is out of range", &json);
    }
    field = it->get<T>();
}

}  // namespace

AdsRemoteSetting AdsRemoteSetting::Zero() {
    AdsRemoteSetting s;
    s.IsShowBanner = false;
    s.IsBannerInStart = false;
    s.MaxClickBanner = 0;
    s.TimeBetweenShowFull = 0;
    s.TimeDelayInterAfterAOA = 0;
    s.MaxClickFull = 0;
    s.MaxClickVideo = 0;
    s.IsShowAOA = false;
    s.MaxTimeLoadAOAInStart = 0.0f;
    s.TimeBetweenRefocusShow = 0;
    s.TimeDelayAOAAfterInterReward = 0;
    s.IsRefocusShowAds = false;
    s.SkipAOAInFirstTimeLogin = false;
    return s;
}

std::optional<AdsRemoteSetting> AdsRemoteSetting::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    try {
        return json.get<AdsRemoteSetting>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void to_json(nlohmann::json& json, const AdsRemoteSetting& s) {
    json = nlohmann::json{
        {"IsShowBanner", s.IsShowBanner},
        {"IsBannerInStart", s.IsBannerInStart},
        {"MaxClickBanner", s.MaxClickBanner},
        {"TimeBetweenShowFull", s.TimeBetweenShowFull},
        {"TimeDelayInterAfterAOA", s.TimeDelayInterAfterAOA},
        {"MaxClickFull", s.MaxClickFull},
        {"MaxClickVideo", s.MaxClickVideo},
        {"IsShowAOA", s.IsShowAOA},
        {"MaxTimeLoadAOAInStart", s.MaxTimeLoadAOAInStart},
        {"TimeBetweenRefocusShow", s.TimeBetweenRefocusShow},
        {"TimeDelayAOAAfterInterReward", s.TimeDelayAOAAfterInterReward},
        {"IsRefocusShowAds", s.IsRefocusShowAds},
        {"SkipAOAInFirstTimeLogin", s.SkipAOAInFirstTimeLogin},
    };
}

void from_json(const nlohmann::json& json, AdsRemoteSetting& s) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, "ads settings are not an object", &json);
    AdsRemoteSetting r = AdsRemoteSetting::Zero();
    ReadField(json, "IsShowBanner", r.IsShowBanner);
    ReadField(json, "IsBannerInStart", r.IsBannerInStart);
    ReadField(json, "MaxClickBanner", r.MaxClickBanner);
    ReadField(json, "TimeBetweenShowFull", r.TimeBetweenShowFull);
    ReadField(json, "TimeDelayInterAfterAOA", r.TimeDelayInterAfterAOA);
    ReadField(json, "MaxClickFull", r.MaxClickFull);
    ReadField(json, "MaxClickVideo", r.MaxClickVideo);
    ReadField(json, "IsShowAOA", r.IsShowAOA);
    ReadField(json, "MaxTimeLoadAOAInStart", r.MaxTimeLoadAOAInStart);
    ReadField(json, "TimeBetweenRefocusShow", r.TimeBetweenRefocusShow);
    ReadField(json, "TimeDelayAOAAfterInterReward", r.TimeDelayAOAAfterInterReward);
    ReadField(json, "IsRefocusShowAds", r.IsRefocusShowAds);
    ReadField(json, "SkipAOAInFirstTimeLogin", r.SkipAOAInFirstTimeLogin);
    s = r;
}

}  // namespace API::Ads
