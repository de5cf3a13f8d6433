#pragma once
// Stored form of a date: a record with one member, "value", holding the date's 64-bit binary form.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/extensions/DateTime.h"

namespace ZOVExtension {

struct JsonDateTime {
    int64_t value = 0;

    JsonDateTime() = default;
    explicit JsonDateTime(int64_t binary) : value(binary) {}
    // From a date: its binary form (a local time keeps its kind bits).
    explicit JsonDateTime(const DateTime& date) : value(date.ToBinary()) {}
    // To a date. Throws std::out_of_range when value holds no valid date.
    DateTime ToDateTime() const { return DateTime::FromBinary(value); }
};

// {"value": <int>}. A missing member reads as 0 (the engine's JSON reader gives the zero value); a member
// that is not an integer throws nlohmann::json::type_error.
void to_json(nlohmann::json& json, const JsonDateTime& date);
void from_json(const nlohmann::json& json, JsonDateTime& date);

}  // namespace ZOVExtension
