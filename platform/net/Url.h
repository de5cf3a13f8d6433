#pragma once
// Small helpers over address texts for the web client and its callers: the parts of an absolute address,
// percent-encoding, and the local path a file:// address names.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct UrlParts {
    std::string scheme;  // lower-case: "https", "http", "file", ...
    std::string host;    // lower-case, without brackets around an IPv6 address; "" for file:///path
    std::string path;    // from the first "/" after the host, without query or fragment; still encoded
    std::string query;   // after "?", without the "?"
};

class Url {
  public:
    // The parts of "scheme://[user@]host[:port][/path][?query][#fragment]"; none when the text is not of
    // that form or holds spaces or control characters.
    static std::optional<UrlParts> Parse(std::string_view url);
    // "localhost", 127.0.0.0/8 and ::1: names that never leave the machine.
    static bool IsLoopbackHost(std::string_view host);
    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
    static std::string Encode(std::string_view text);
    // %XX sequences back to bytes; none for a broken sequence.
    static std::optional<std::string> Decode(std::string_view text);
    // The local path of "file:///abs/path" (or "file://localhost/abs/path"), decoded; none for another
    // host, a query, a NUL byte, or a "." or ".." segment (so an address cannot climb out of a folder).
    static std::optional<std::string> FilePath(std::string_view url);
};

}  // namespace platform
