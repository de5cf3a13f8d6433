#pragma once
// Text formatting with "{0}"-style templates: "{}", "{0}", "{1:.2f}", "{:08x}", "{:>6}" and the rest of the
// usual replacement-field syntax. The template is a constant of the code, checked when it compiles; text
// that comes from data (records, settings, the network) is only ever an argument, never a template, so no
// stored or received text can change what gets formatted.
//
//     label->SetText(platform::Format("{0}/{1}", count, total));
//
// A game type prints through a template once it names its text:
//
//     template <>
//     struct platform::TextOf<Money> {
//         static std::string Text(const Money& m) { return m.ToString(); }
//     };

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace platform {

// Specialise with `static std::string Text(const T&)` to make T an argument of Format. Width, fill and
// alignment apply to that text ("{:>8}").
template <class T>
struct TextOf {};

template <class T>
concept HasTextOf = requires(const T& value) {
    { TextOf<T>::Text(value) } -> std::convertible_to<std::string>;
};

template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

}  // namespace platform

template <platform::HasTextOf T>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const T& value, FormatContext& ctx) const {
        const std::string text = platform::TextOf<T>::Text(value);
        return fmt::formatter<std::string_view>::format(std::string_view(text), ctx);
    }
};
