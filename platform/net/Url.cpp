/*
 * Splits addresses into parts, percent-codes text and turns file addresses into local paths,
 * without shared state; malformed input comes back as nullopt or false. Parse lower-cases the
 * scheme and host and leaves path and query still encoded. FilePath builds on Parse and then
 * decodes the path one segment at a time. IsLoopbackHost compares exact text, so it expects a host
 * in the lower-case, bracket-free form that Parse yields.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<UrlParts> Url::Parse(std::string_view url) {
    for (char c : url) {
        // As a signed char, a byte above 0x7f would be negative and fall under the limit below, so
        // UTF-8 text would be refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return std::nullopt;
    }
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    UrlParts parts;
    parts.scheme = Lower(url.substr(0, colon));
    if (!std::all_of(parts.scheme.begin(), parts.scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return std::nullopt;
    std::string_view rest = url.substr(colon + 3);
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    // An IPv6 address has colons of its own, so the port split below would cut it short:
    // "[::1]:80" must give "::1".
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        parts.host = Lower(authority.substr(1, close - 1));
    } else {
        parts.host = Lower(authority.substr(0, authority.find(':')));
    }
    const size_t question = rest.find('?');
    parts.path = std::string(rest.substr(0, question));
    if (question != std::string_view::npos) parts.query = std::string(rest.substr(question + 1));
    return parts;
}

bool Url::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal numbers.
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    size_t i = 0;
    // The <= gives a trailing dot one more round with an empty number, which is refused:
    // "127.0.0.1." fails, as does "127.1" with its two parts.
    while (i <= host.size()) {
        const size_t dot = std::min(host.find('.', i), host.size());
        const std::string_view number = host.substr(i, dot - i);
        if (number.empty() || number.size() > 3 ||
            !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(std::string(number)) > 255)
            return false;
        ++parts;
        i = dot + 1;
    }
    return parts == 4;
}

std::string Url::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // The high half of the byte goes first: a space, 0x20, becomes "%20".
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

std::optional<std::string> Url::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two hex digits must follow: "%41" gives 4 * 16 + 1 = 65, "A", while "%4" is refused. A
        // "+" stays a "+".
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = HexValue(text[i + 1]);
        const int lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::optional<std::string> Url::FilePath(std::string_view url) {
    const std::optional<UrlParts> parts = Parse(url);
    if (!parts || parts->scheme != "file" || !parts->query.empty()) return std::nullopt;
    if (!parts->host.empty() && parts->host != "localhost") return std::nullopt;
    if (parts->path.empty() || parts->path.front() != '/') return std::nullopt;
    std::string path;
    // Segment by segment, so an encoded "/" or ".." is judged after decoding.
    size_t i = 1;
    while (i <= parts->path.size()) {
        const size_t slash = std::min(parts->path.find('/', i), parts->path.size());
        const std::optional<std::string> segment = Decode(std::string_view(parts->path).substr(i, slash - i));
        // "%2e%2e" and "a%2Fb" are refused here. A zero byte would end the name early in system
        // calls that take C strings.
        if (!segment || *segment == "." || *segment == ".." || segment->find('\0') != std::string::npos ||
            segment->find('/') != std::string::npos)
            return std::nullopt;
        path += '/';
        path += *segment;
        i = slash + 1;
    }
    return path;
}

}  // namespace platform
