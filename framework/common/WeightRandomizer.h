#pragma once
// Weighted random choice: an item is drawn with probability weight / total. Zero and negative weights are
// left out of the total; a negative weight still lowers the running sum (see GetRandomItem).
//
// Lifetime: the randomizer holds the very list it is given (constructor or SetItems), not a copy, and shares
// its ownership: the list lives as long as its last holder, and changes made to it through any holder show
// in the next draw.
//
//   auto items = std::make_shared<WeightRandomizer<Worker>::List>();
//   WeightRandomizer<Worker> randomizer(items);
//   items->emplace_back(rare, 0.1f);  // drawn from now on

#include <memory>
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
    using List = std::vector<WeightData<T>>;

    // A new empty list of its own.
    WeightRandomizer() : items(std::make_shared<List>()) {}
    // Keeps the given list (none: a new empty one).
    explicit WeightRandomizer(std::shared_ptr<List> list) : items(Own(std::move(list))) {}

    // Replaces the list by the given one, kept the same way.
    void SetItems(std::shared_ptr<List> list) { items = Own(std::move(list)); }
    // Appends to the held list, so every holder of the list sees the new item.
    void AddItem(T data, float weight) { items->emplace_back(std::move(data), weight); }
    // The list itself, in insertion order; changes made through it change later draws.
    List& Items() { return *items; }
    const List& Items() const { return *items; }
    const std::shared_ptr<List>& SharedItems() const { return items; }

    // Sum of the weights above 0.
    float TotalWeight() const {
        float total = 0.0f;
        for (const auto& item : *items)
            if (item.Weight > 0.0f) total += item.Weight;
        return total;
    }

    // r uniform in [0, total], then PickAt(r). An empty list gives T's default.
    T GetRandomItem() const {
        if (items->empty()) return T{};
        return PickAt(platform::Random::Range(0.0f, TotalWeight()));
    }

    // The first item whose running sum (every weight added, negative ones too) reaches r, so ties go to the
    // earlier item; when none does (negative weights pulled the sums below r), the first item. An empty list
    // gives T's default.
    T PickAt(float r) const {
        if (items->empty()) return T{};
        float running = 0.0f;
        for (const auto& item : *items) {
            running += item.Weight;
            if (r <= running) return item.Data;
        }
        return items->front().Data;
    }

  private:
    static std::shared_ptr<List> Own(std::shared_ptr<List> list) {
        return list ? std::move(list) : std::make_shared<List>();
    }
    std::shared_ptr<List> items;  // never null
};

}  // namespace ZOVExtension
