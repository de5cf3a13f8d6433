#pragma once
// Draws the elements of a list in random order without repetition; every pass returns each element once,
// then the next pass starts over.

#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace ZOVExtension {

template <class T>
class UniquePopList {
  public:
    UniquePopList() = default;
    explicit UniquePopList(std::vector<T> list) : source(std::move(list)) {}

    void SetSource(std::vector<T> list) {
        source = std::move(list);
        clone.clear();
    }
    std::vector<T>& Source() { return source; }

    // T's default when the source is empty.
    T Pop() {
        if (clone.empty()) clone = source;
        if (clone.empty()) return T{};
        const int index = platform::Random::Range(0, static_cast<int>(clone.size()));
        T value = std::move(clone[index]);
        clone.erase(clone.begin() + index);
        return value;
    }

  private:
    std::vector<T> source;
    std::vector<T> clone;  // not yet drawn in this pass
};

}  // namespace ZOVExtension
