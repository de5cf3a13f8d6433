/*
 * Reads configuration texts as typed values and moves them through three maps: defaults, fetched
 * and active. A successful fetch fills only the fetched map, and readers see its values once
 * Activate copies them over. Lookups prefer active values to defaults. State changes happen inside
 * the call itself; only the continuations wait in the queue.
 */
#include "platform/services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative char values, such
    // as bytes of UTF-8 text where char is signed.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<bool> ConfigValue::BoolValue() const {
    const std::string t = Lower(text_);
    if (t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on") return true;
    if (t.empty() || t == "0" || t == "false" || t == "f" || t == "no" || t == "n" || t == "off")
        return false;
    return std::nullopt;
}

std::optional<int64_t> ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "-7" converts, while "12abc", "12.5", " 5", "+5" and a
    // number beyond 64 bits give nullopt.
    if (text_.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> ConfigValue::DoubleValue() const {
    double value = 0.0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars accepts "inf" and "nan" as numbers, so finiteness needs its own test.
    if (text_.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ConfigDefaultText(const ConfigDefault& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

void BasicRemoteConfigService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = CheckDependencies();
    Queue([done = std::move(done), status] {
        if (done) done(status);
    });
}

void BasicRemoteConfigService::SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults,
                                           std::function<void()> done) {
    // The new set replaces the old one entirely; if a key is listed twice, the last entry wins.
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = ConfigDefaultText(value);
    Queue([done = std::move(done)] {
        if (done) done();
    });
}

void BasicRemoteConfigService::Fetch(double /*cacheExpirationSeconds*/, std::function<void()> done) {
    // FetchValues runs within this call, so Pending lasts only until CompleteFetch sets the
    // outcome. The cache expiration is ignored and every call fetches.
    lastFetchStatus_ = LastFetchStatus::Pending;
    CompleteFetch(FetchValues(), std::move(done));
}

void BasicRemoteConfigService::CompleteFetch(std::optional<std::map<std::string, std::string>> values,
                                             std::function<void()> done) {
    if (values) {
        fetched_.clear();
        for (auto& [k, v] : *values) fetched_[k] = v;
        hasFetched_ = true;
        lastFetchStatus_ = LastFetchStatus::Success;
    } else {
        // A failure keeps fetched_ and hasFetched_, so a later Activate still applies the last
        // successful fetch.
        lastFetchStatus_ = LastFetchStatus::Failure;
    }
    Queue([done = std::move(done)] {
        if (done) done();
    });
}

void BasicRemoteConfigService::Activate(std::function<void()> done) {
    // The whole map is copied, so a key missing from the latest fetch falls back to its default.
    if (hasFetched_) active_ = fetched_;
    Queue([done = std::move(done)] {
        if (done) done();
    });
}

std::vector<std::pair<std::string, ConfigValue>> BasicRemoteConfigService::AllValues() const {
    std::vector<std::pair<std::string, ConfigValue>> out;
    for (const auto& [key, text] : defaults_)
        if (!active_.count(key)) out.emplace_back(key, ConfigValue(text, ValueSource::Default));
    for (const auto& [key, text] : active_) out.emplace_back(key, ConfigValue(text, ValueSource::Remote));
    // Each map is sorted but their concatenation is not: defaults a, c and active b, c give a, b,
    // c before sorting only by luck, whereas active a with default b gives b, a.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

ConfigValue BasicRemoteConfigService::GetValue(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace platform
