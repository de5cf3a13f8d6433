#pragma once
// Weighted random choice: an item is drawn with probability weight / total. Zero and negative weights are
// left out of the total; a negative weight still lowers the running sum (see GetRandomItem).

#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace ZOVExtension {

template <class T>
struct WeightData {
    WeightData() = default;
    WeightData(T data, float weight) : Data(std::move(data)), Weight(weight) {}
    T Data{};
    float Weight = 0.0f;
};

template <class T>
class WeightRandomizer {
  public:
    WeightRandomizer() = default;
    explicit WeightRandomizer(std::vector<WeightData<T>> list) : items(std::move(list)) {}

    void SetItems(std::vector<WeightData<T>> list) { items = std::move(list); }
    void AddItem(T data, float weight) { items.emplace_back(std::move(data), weight); }
    // The list itself, in insertion order; changes made through it change later draws.
    std::vector<WeightData<T>>& Items() { return items; }
    const std::vector<WeightData<T>>& Items() const { return items; }

    // Sum of the weights above 0.
    float TotalWeight() const {
        float total = 0.0f;
        for (const auto& item : items)
            if (item.Weight > 0.0f) total += item.Weight;
        return total;
    }

    // r uniform in [0, total], then PickAt(r). An empty list gives T's default.
    T GetRandomItem() const {
        if (items.empty()) return T{};
        return PickAt(platform::Random::Range(0.0f, TotalWeight()));
    }

    // The first item whose running sum (every weight added, negative ones too) reaches r, so ties go to the
    // earlier item; when none does (negative weights pulled the sums below r), the first item. An empty list
    // gives T's default.
    T PickAt(float r) const {
        if (items.empty()) return T{};
        float running = 0.0f;
        for (const auto& item : items) {
            running += item.Weight;
            if (r <= running) return item.Data;
        }
        return items.front().Data;
    }

  private:
    std::vector<WeightData<T>> items;
};

}  // namespace ZOVExtension
