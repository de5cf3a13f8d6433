#pragma once
// Stored form of a date: a record with one member, "value", holding the date's 64-bit binary form.

#include <cstdint>

#include "framework/extensions/DateTime.h"
#include "platform/content/JsonFwd.h"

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
// that is not an integer throws a JSON type error (platform::JsonError).
void to_json(platform::Json& json, const JsonDateTime& date);
void from_json(const platform::Json& json, JsonDateTime& date);

}  // namespace ZOVExtension
