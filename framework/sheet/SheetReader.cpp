/*
 * Builds the request address from the base and the sheet's ID and name, fetches it, and passes the
 * parsed sheet to the callback. ReadFromSheet first judges the address by its scheme: a refusal is
 * logged and posted to a later frame, and an accepted address goes to the HTTP layer, whose answer
 * is parsed, logged and handed over. The base address and time limit are shared by all reads, so
 * they must be set before the read they are meant for.
 */
#include "framework/sheet/SheetReader.h"

#include <optional>

#include "framework/common/ZOVLogger.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/system/Application.h"

namespace ZOVExtension {

namespace {

std::string& Base() {
    static std::string base;
    return base;
}

double& TimeLimit() {
    static double seconds = 10.0;
    return seconds;
}

const platform::Color kSheetValueColor(255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f);

// Takes the key out of any text about to be written (an error of the network layer, say).
std::string WithoutKey(std::string text, std::string_view key) {
    // An error may quote the key raw or as it stands in the request address, so both forms are
    // masked. For a key without special characters the two are equal and the second pass finds
    // nothing.
    for (const std::string& form : {std::string(key), platform::Url::Encode(key)}) {
        // An empty form would match at every position and the loop below would not end.
        if (form.empty()) continue;
        // The search goes on behind the three stars just written, so even a key of "*" ends: "a*b"
        // becomes "a***b" and the next search starts at 4.
        for (size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 3))
            text.replace(at, form.size(), "***");
    }
    return text;
}

void Fail(const std::string& shown, const std::string& why, std::string_view key) {
    platform::Log::Error(WithoutKey("Sheet read failed: " + shown + ": " + why, key));
}

// Rows without a second cell are skipped and not counted. With a limit of 20, a sheet of 25 usable
// rows gives 20 lines and then "... and 5 more rows".
void LogRows(const SheetData& sheet) {
    int logged = 0;
    int more = 0;
    for (const auto& row : sheet.values) {
        if (row.size() <= 1) continue;
        if (logged == SheetReader::kLoggedRows) {
            ++more;
            continue;
        }
        ZOVLogger::Log("[Sheet value] " + row[0] + ": " + row[1], kSheetValueColor);
        ++logged;
    }
    if (more > 0)
        ZOVLogger::Log("[Sheet value] ... and " + std::to_string(more) + " more rows", kSheetValueColor);
}

}  // namespace

void SheetReader::SetBaseAddress(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    Base() = std::move(address);
}

const std::string& SheetReader::BaseAddress() {
    return Base();
}

void SheetReader::SetTimeLimit(double seconds) {
    TimeLimit() = seconds;
}

std::string SheetReader::GetShownLink(std::string_view sheetID, std::string_view sheetName) {
    return Base() + "/v4/spreadsheets/" + platform::Url::Encode(sheetID) + "/values/" +
           platform::Url::Encode(sheetName);
}

std::string SheetReader::GetLink(std::string_view apiKey, std::string_view sheetID,
                                 std::string_view sheetName) {
    return GetShownLink(sheetID, sheetName) + "?key=" + platform::Url::Encode(apiKey);
}

void SheetReader::ReadFromSheet(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName,
                                Callback callback, const platform::Object* owner) {
    // Both strings are copies, because the answer arrives after this call has returned and the
    // caller's views may be gone by then.
    const std::string shown = GetShownLink(sheetID, sheetName);
    const std::string key(apiKey);
    platform::Log::Info(WithoutKey("Request data from: " + shown, key));

    const std::optional<platform::UrlParts> parts = platform::Url::Parse(shown);
    std::string refused;
    platform::HttpRequestOptions options;
    options.timeLimitSeconds = TimeLimit();
    std::string address = GetLink(apiKey, sheetID, sheetName);
    // The empty base is tested before the parse result, so a forgotten SetBaseAddress is reported
    // as such and not as a malformed address.
    if (Base().empty()) {
        refused = "no service address is set";
    } else if (!parts) {
        refused = "not an address";
    } else if (parts->scheme == "file") {
        options.allowFile = true;
        address = shown;  // a folder needs no key
    } else if (parts->scheme == "http") {
        if (!platform::Url::IsLoopbackHost(parts->host))
            refused = "plain http is only for this machine; use https";
    } else if (parts->scheme != "https") {
        refused = "only https, http to this machine and file addresses are read";
    }
    if (!refused.empty()) {
        Fail(shown, refused, key);
        // Like an answer, the failure reaches the callback on a later frame.
        if (callback)
            platform::Runtime::Current().Post(
                [callback, owned = owner != nullptr, handle = platform::Handle<platform::Object>(owner)] {
                    // A callback given without an owner is run regardless; with one, it is dropped
                    // when the owner has gone by that frame.
                    if (!owned || handle.Get()) callback(nullptr);
                });
        return;
    }

    platform::Http::Get(
        address,
        [shown, key, callback](const platform::HttpResponse& response) {
            std::string why;
            std::optional<SheetData> sheet;
            // The tests run from transport to status to content, so the reason names the first
            // stage that failed. Parse writes its own reason into why, which then reads, for
            // example, "bad JSON: the answer is not JSON".
            if (response.result != platform::HttpResult::Answered)
                why = response.error;
            else if (!response.Succeeded())
                why = "HTTP " + std::to_string(response.status);
            else if (!(sheet = SheetData::Parse(response.body, &why)))
                why = "bad JSON: " + why;
            if (!sheet) {
                Fail(shown, why, key);
                if (callback) callback(nullptr);
                return;
            }
            // The rows are logged before the hand-over below, which moves them out of the local
            // sheet.
            LogRows(*sheet);
            platform::Log::Info("Requested data from: " + shown);
            if (callback) callback(std::make_shared<SheetData>(std::move(*sheet)));
        },
        owner, options);
}

void SheetReader::OpenLink(std::string_view /*apiKey*/, std::string_view sheetID,
                           std::string_view sheetName) {
    // The key stays out of the browser's history and of whatever it syncs.
    platform::Application::OpenURL(GetShownLink(sheetID, sheetName));
}

}  // namespace ZOVExtension
