#pragma once
// The analytics service: collection switch, user properties, session time-out, the standard login event
// and events with text and number parameters (kept in the order given).

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    AnalyticsParameter(std::string n, std::string text) : name(std::move(n)), value(std::move(text)) {}
    AnalyticsParameter(std::string n, const char* text) : name(std::move(n)), value(std::string(text)) {}
    AnalyticsParameter(std::string n, double number) : name(std::move(n)), value(number) {}

    bool IsNumber() const { return std::holds_alternative<double>(value); }
    // The value as text (numbers in shortest round-trip form).
    std::string Text() const;
    // The same, appended to `out`.
    void AppendText(std::string& out) const;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class AnalyticsService {
  public:
    // The service's own names for the standard login event and the sign-up method user property.
    static constexpr std::string_view kEventLogin = "login";
    static constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";

    virtual ~AnalyticsService() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Test double: records every call.
class RecordingAnalyticsService final : public AnalyticsService {
  public:
    struct Sent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        collectionEnabled = enabled;
        calls.push_back("collection");
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.emplace_back(name, value);
        calls.push_back("user_property");
    }
    void SetSessionTimeoutDuration(double seconds) override {
        sessionTimeoutSeconds = seconds;
        calls.push_back("session_timeout");
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
        calls.push_back("event:" + name);
    }

    // The names of the events received, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    // Each event of that name received, in order, as the values of its text parameters joined by "/".
    std::vector<std::string> TextParametersOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e.name != name) continue;
            std::string joined;
            for (const auto& p : e.parameters)
                if (const auto* text = std::get_if<std::string>(&p.value))
                    joined += (joined.empty() ? "" : "/") + *text;
            out.push_back(joined);
        }
        return out;
    }

    bool collectionEnabled = false;
    double sessionTimeoutSeconds = 0.0;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<Sent> events;
    std::vector<std::string> calls;  // every call in order
};

}  // namespace platform
