#pragma once
// A range of a spreadsheet as the values service answers it: {"range": ..., "majorDimension": ...,
// "values": [[cell, ...], ...]}, read as key-value lookups (first cell the key, trimmed).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOVExtension {

struct SheetData {
    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;

    // The trimmed second cell of the first row (of at least 2 cells) whose trimmed first cell is `key`;
    // empty when no row matches.
    std::string GetValue(std::string_view key) const;
    // The trimmed cells from the second on of every row of at least 3 cells whose trimmed first cell is
    // `key`, in row order. A row of exactly 2 cells is found by GetValue only.
    std::vector<std::string> GetValues(std::string_view key) const;

    // The answer's text as a sheet; none (and why in `error`) when it is not JSON of that shape: an object
    // whose members present are texts, and a list of lists of texts for "values".
    static std::optional<SheetData> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace ZOVExtension
