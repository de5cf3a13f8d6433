/*
 * Turns the text of a values answer into rows of strings and looks rows up by their first cell.
 * Parse builds the sheet and is all or nothing: the first member, row or cell of a wrong type
 * discards everything read so far. Cells are stored as they came, and the lookups trim them on
 * each call.
 */
#include "framework/sheet/SheetData.h"

#include "platform/content/Json.h"

namespace ZOVExtension {

namespace {

// The result views the caller's characters, so it must not outlive them. Blank text gives an empty
// view.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// The first usable match wins: rows {"a"}, {" a ", "1 "}, {"a", "2"} give "1" for "a". The key
// itself is not trimmed.
std::string SheetData::GetValue(std::string_view key) const {
    for (const auto& row : values)
        if (row.size() >= 2 && Trim(row[0]) == key) return std::string(Trim(row[1]));
    return {};
}

std::vector<std::string> SheetData::GetValues(std::string_view key) const {
    std::vector<std::string> out;
    for (const auto& row : values) {
        if (row.size() < 3 || Trim(row[0]) != key) continue;
        for (size_t i = 1; i < row.size(); ++i) out.emplace_back(Trim(row[i]));
    }
    return out;
}

std::optional<SheetData> SheetData::Parse(std::string_view text, std::string* error) {
    const auto fail = [error](const char* why) -> std::optional<SheetData> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::optional<platform::Json> json = platform::ParseJson(text);
    if (!json) return fail("the answer is not JSON");
    if (!json->is_object()) return fail("the answer is not a JSON object");
    SheetData sheet;
    // An absent member leaves its string empty and is no failure.
    for (const auto& [name, field] :
         {std::pair{"range", &sheet.range}, std::pair{"majorDimension", &sheet.majorDimension}}) {
        const auto it = json->find(name);
        if (it == json->end()) continue;
        if (!it->is_string()) return fail("a member of the answer is not a text");
        *field = it->get<std::string>();
    }
    const auto rows = json->find("values");
    // An object without "values" is a valid sheet with no rows.
    if (rows == json->end()) return sheet;
    if (!rows->is_array()) return fail("\"values\" is not a list of rows");
    for (const auto& row : *rows) {
        if (!row.is_array()) return fail("a row of \"values\" is not a list");
        auto& cells = sheet.values.emplace_back();
        for (const auto& cell : row) {
            if (!cell.is_string()) return fail("a cell of \"values\" is not a text");
            cells.push_back(cell.get<std::string>());
        }
    }
    return sheet;
}

}  // namespace ZOVExtension
