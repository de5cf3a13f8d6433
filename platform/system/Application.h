#pragma once
// The running application: its names and the operation that opens an address in the user's browser.
//
// OpenURL accepts only absolute http and https addresses without spaces or control characters; anything
// else (file:, javascript:, intent:, a bare path, an empty text) is refused and logged. The address goes to
// SDL_OpenURL, never through a shell. Tests replace the opener to see what would be opened.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Application {
  public:
    using Opener = std::function<bool(const std::string& url)>;

    // The product name shown to players (default "ZOV Game").
    static const std::string& ProductName();
    // The package identifier the stores know the game by (default "com.zov.game").
    static const std::string& Identifier();
    static void SetProductName(std::string name);
    static void SetIdentifier(std::string identifier);

    // True when the address is an absolute http(s) address that OpenURL would pass on.
    static bool IsWebAddress(std::string_view url);
    // Opens a web address; false when it is refused or the opener fails.
    static bool OpenURL(std::string_view url);
    // Replaces the opener (default: SDL_OpenURL); an empty function restores it.
    static void SetOpener(Opener opener);
};

}  // namespace platform
