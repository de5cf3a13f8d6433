/*
 * Settings are built in layers: values from the file go into one map, environment values overwrite
 * them, and numeric entries that fail their check are erased. Load only collects the two inputs,
 * and FromText does all the merging, so a test that passes text runs the same rules. The order
 * matters, because the numeric check has to see the value that won. ParseNumber is used both at
 * that point and by GetNumber, so values added later through Set meet the same limits. Redaction
 * reads the secrets from the finished map.
 */
#include "platform/services/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Only the keys listed here are looked up in the environment. The file may hold other keys, and
// those are stored too.
const std::vector<std::string_view> kKeys = {
    "ads.sdk_key",          "ads.unit.app_open",      "ads.unit.interstitial", "ads.unit.banner",
    "ads.unit.rewarded",    "ads.load_delay_seconds", "ads.load_outcome",      "ads.show_outcome",
    "ads.rewarded_seconds", "ads.close_seconds",      "attribution.app_token", "remote_config.file",
    "network.probe_url",
};

// The numeric settings and the values each may take; anything else (not a number, not finite, outside the
// range) is refused when the settings are read, so every reader gets its default instead.
struct NumberRange {
    // Both bounds are inclusive: 0 and 600 pass. A key without a row here has no range limit and
    // is not examined at load time, though GetNumber still requires a finite number.
    std::string_view key;
    double min;
    double max;
};
const NumberRange kNumberRanges[] = {
    {"ads.load_delay_seconds", 0.0, 600.0},
    {"ads.rewarded_seconds", 0.0, 600.0},
    {"ads.close_seconds", 0.0, 600.0},
};

const NumberRange* RangeOf(std::string_view key) {
    for (const auto& r : kNumberRanges)
        if (r.key == key) return &r;
    return nullptr;
}

enum class NumberCheck { Ok, NotANumber, NotFinite, OutOfRange };

// The whole text must be a number: "5s" stops before its end and gives NotANumber, as does a
// leading space. value may already be written when the range check fails, so callers use it only
// on Ok.
NumberCheck ParseNumber(std::string_view key, const std::string& text, double& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for a double, such as "1e999", arrives as this error. It is tested first
    // because the next line would call it NotANumber.
    if (ec == std::errc::result_out_of_range) return NumberCheck::OutOfRange;
    if (ec != std::errc() || end != text.data() + text.size()) return NumberCheck::NotANumber;
    // from_chars accepts "inf" and "nan". NaN has to be stopped here, since both range comparisons
    // below are false for it and it would pass.
    if (!std::isfinite(value)) return NumberCheck::NotFinite;
    const NumberRange* range = RangeOf(key);
    if (range && (value < range->min || value > range->max)) return NumberCheck::OutOfRange;
    return NumberCheck::Ok;
}

void ReadFileValues(std::string_view text, std::map<std::string, std::string, std::less<>>& out) {
    // With exceptions off, malformed text comes back as a discarded value instead of throwing.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        // Never echo the text: it holds secrets.
        Log::Error(std::string("Service settings: ") + std::string(ServiceSettings::kFileName) +
                   " is not a JSON object; its values are ignored");
        return;
    }
    // Only top-level scalars are kept, as text: 5 becomes "5" and true becomes "true". Nulls,
    // arrays and nested objects are skipped, so a key with dots must be written flat.
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            out[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            out[key] = value.dump();
    }
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataDirectory) {
    std::string text;
    std::ifstream in(dataDirectory / kFileName, std::ios::binary);
    if (in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    std::map<std::string, std::string> env;
    for (auto key : kKeys) {
        const std::string name = EnvironmentName(key);
        // A variable that is set but empty still counts and replaces the file's value with an
        // empty text.
        if (const char* v = std::getenv(name.c_str())) env[name] = v;
    }
    return FromText(text, env);
}

ServiceSettings ServiceSettings::FromText(std::string_view fileText,
                                          const std::map<std::string, std::string>& environment) {
    ServiceSettings settings;
    if (!fileText.empty()) ReadFileValues(fileText, settings.values_);
    for (auto key : kKeys) {
        auto it = environment.find(EnvironmentName(key));
        if (it != environment.end()) settings.values_[std::string(key)] = it->second;
    }
    // A refused value is erased, and the file's value does not come back. With 2 in the file and
    // 700 in the environment for ads.close_seconds, the key ends up absent.
    for (const auto& range : kNumberRanges) {
        auto it = settings.values_.find(range.key);
        if (it == settings.values_.end()) continue;
        double value = 0.0;
        const NumberCheck check = ParseNumber(range.key, it->second, value);
        if (check == NumberCheck::Ok) continue;
        const std::string env = EnvironmentName(range.key);
        // The environment has already overwritten the file, so its presence there is enough to
        // name the origin.
        const std::string origin = environment.count(env) ? env : std::string(kFileName);
        const char* why = check == NumberCheck::NotANumber  ? "is not a number"
                          : check == NumberCheck::NotFinite ? "is not a finite number"
                                                            : "is out of range";
        // Numeric settings are never secret, but a long text is cut so the log line stays readable.
        const std::string shown = it->second.size() > 32 ? it->second.substr(0, 32) + "..." : it->second;
        Log::Error(
            fmt::format("Service settings: {} = \"{}\" (from {}) {}: it must lie in [{}, {}]; the default "
                        "is used",
                        range.key, shown, origin, why, range.min, range.max));
        // Erased last, because the log call above still reads through the iterator.
        settings.values_.erase(it);
    }
    return settings;
}

std::string ServiceSettings::EnvironmentName(std::string_view key) {
    std::string name = "ZOV_";
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char c : key)
        name += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

const std::vector<std::string_view>& ServiceSettings::KnownKeys() {
    return kKeys;
}

// Secrets() and therefore Redact() depend on this test. A new secret key outside the ads.unit.
// prefix must be added here, or its value stays in redacted text.
bool ServiceSettings::IsSecret(std::string_view key) {
    return key == "ads.sdk_key" || key.starts_with("ads.unit.") || key == "attribution.app_token";
}

// The default covers only an absent key; a stored empty text is returned as it is.
std::string ServiceSettings::Get(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(defaultValue) : it->second;
}

double ServiceSettings::GetNumber(std::string_view key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    double value = 0.0;
    // Values set after loading skip the report, not the check.
    return ParseNumber(key, it->second, value) == NumberCheck::Ok ? value : defaultValue;
}

bool ServiceSettings::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::vector<std::string> ServiceSettings::Secrets() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : values_)
        if (IsSecret(key) && !value.empty()) out.push_back(value);
    return out;
}

std::string ServiceSettings::Redact(std::string text) const {
    return RedactSecrets(std::move(text), Secrets());
}

std::string RedactSecrets(std::string text, const std::vector<std::string>& secrets) {
    // Longest first, so a secret that contains another is removed whole.
    std::vector<std::string> sorted = secrets;
    // With "abc" and "abcdef" as secrets, replacing the shorter one first would leave "***def"
    // behind.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const auto& secret : sorted) {
        // An empty text is found at every position, so the loop below would insert asterisks
        // without end.
        if (secret.empty()) continue;
        // The search resumes after the three asterisks just written; otherwise a secret of "*"
        // would keep matching its own replacement.
        for (size_t pos = text.find(secret); pos != std::string::npos; pos = text.find(secret, pos + 3))
            text.replace(pos, secret.size(), "***");
    }
    return text;
}

}  // namespace platform
