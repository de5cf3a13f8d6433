#pragma once
// Reads a range of an online spreadsheet through the values service and hands it over as SheetData. The
// service's base address, the key, the sheet's ID and its name are all settings of the caller; nothing of
// the game calls the reader.
//
// Addresses: base + "/v4/spreadsheets/" + ID + "/values/" + name + "?key=" + key, each part URL-encoded.
// The base may be https://, http:// to this machine only (a local server), or file:// of a folder laid out
// as the service's paths ("v4/spreadsheets/<id>/values/<name>"), so one folder serves a local server and a
// file source alike. The key is never logged, never in an error and never in OpenLink's address.
//
// Any failure (refused address, connection, time-out, HTTP status, bad JSON, missing file) is one error
// line naming the address without the key, and the callback gets none; sheets read before are untouched.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/sheet/SheetData.h"
#include "platform/core/Object.h"

namespace ZOVExtension {

class SheetReader {
  public:
    using Callback = std::function<void(std::shared_ptr<SheetData>)>;
    // Rows written to the log per read; the rest are counted in one line.
    static constexpr int kLoggedRows = 20;
    // "https://host" (a trailing "/" is dropped); empty until the caller sets it.
    static void SetBaseAddress(std::string address);
    static const std::string& BaseAddress();
    // Real seconds a read may take before it fails as timed out (default 10).
    static void SetTimeLimit(double seconds);

    // The request address, key included: for the request only.
    static std::string GetLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName);
    // The same address without its key: what the log, errors and the browser see.
    static std::string GetShownLink(std::string_view sheetID, std::string_view sheetName);
    // Sends the request and returns at once; `callback` runs on the main thread with the sheet, or with none
    // after a failure, unless `owner` (optional) is gone by then.
    static void ReadFromSheet(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName,
                              Callback callback = {}, const platform::Object* owner = nullptr);
    // Opens the sheet's address without the key in the browser (web addresses only).
    static void OpenLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName);
};

}  // namespace ZOVExtension
