/*
 * Holds the application's names and opens web addresses, with one function-local state behind the
 * static methods. OpenURL first filters an address through IsWebAddress, then passes it to the
 * installed opener or, when none is set, to SDL.
 */
#include "platform/system/Application.h"

#include <SDL.h>

#include <cctype>

#include "platform/core/Log.h"

namespace platform {

namespace {

struct AppState {
    std::string productName = "ZOV Game";
    std::string identifier = "com.zov.game";
    Application::Opener opener;
};

AppState& State() {
    static AppState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool SdlOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("Could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

const std::string& Application::ProductName() {
    return State().productName;
}
const std::string& Application::Identifier() {
    return State().identifier;
}
void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}
void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

bool Application::IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // A host must follow the scheme.
    if (rest >= url.size() || url[rest] == '/') return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    // A string_view need not end in a null character, which SDL_OpenURL's C string requires, so a
    // copy is made.
    const std::string address(url);
    const auto& opener = State().opener;
    return opener ? opener(address) : SdlOpen(address);
}

void Application::SetOpener(Opener opener) {
    State().opener = std::move(opener);
}

}  // namespace platform
