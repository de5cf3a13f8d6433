#pragma once
// Draws the elements of a list in random order without repetition; every pass returns each element once,
// then the next pass starts over.
//
// Lifetime: the list holds the very source it is given (constructor or SetSource), not a copy, and shares
// its ownership: the source lives as long as its last holder. A change to the source shows from the next
// pass on (a pass draws from a copy taken when it starts).

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace ZOVExtension {

template <class T>
class UniquePopList {
  public:
    // A new empty source of its own.
    UniquePopList() : source(std::make_shared<std::vector<T>>()) {}
    // Keeps the given source (none: a new empty one).
    explicit UniquePopList(std::shared_ptr<std::vector<T>> list) : source(Own(std::move(list))) {}

    // Keeps the new source and starts a new pass.
    void SetSource(std::shared_ptr<std::vector<T>> list) {
        source = Own(std::move(list));
        clone.clear();
    }
    std::vector<T>& Source() { return *source; }

    // T's default when the source is empty.
    T Pop() {
        if (clone.empty()) clone = *source;
        if (clone.empty()) return T{};
        const int index = platform::Random::Range(0, static_cast<int>(clone.size()));
        T value = std::move(clone[index]);
        clone.erase(clone.begin() + index);
        return value;
    }

  private:
    static std::shared_ptr<std::vector<T>> Own(std::shared_ptr<std::vector<T>> list) {
        return list ? std::move(list) : std::make_shared<std::vector<T>>();
    }
    std::shared_ptr<std::vector<T>> source;  // never null
    std::vector<T> clone;                    // not yet drawn in this pass
};

}  // namespace ZOVExtension
