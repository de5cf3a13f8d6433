#pragma once
// The framework's value pair. Pair<float> doubles as a {min, max} range for random delays and bot settings.

namespace ZOVExtension {

template <class T>
struct Pair {
    T First{};
    T Second{};
};

}  // namespace ZOVExtension
