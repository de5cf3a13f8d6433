#pragma once
// Operations on growable lists (std::vector). Element-returning members return T's default (null, 0, the
// zero vector) when there is nothing to return. Random members draw from the global generator.
//
// Sections: element access; random picks; copies and reordering; search and edit; conversions.

#include <cstddef>
#include <iterator>
#include <queue>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace ZOVExtension {

class ListExtension {
  public:
    // ---- element access
    template <class T>
    static T FirstElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <class T>
    static T LastElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    // count - 1: -1 for an empty list.
    template <class T>
    static int LastIndex(const std::vector<T>& list) {
        return static_cast<int>(list.size()) - 1;
    }
    // The element at index clamped to [0, count - 1].
    template <class T>
    static T GetElementClamp(const std::vector<T>& list, int index) {
        if (list.empty()) return T{};
        if (index < 0) return list.front();
        if (index >= static_cast<int>(list.size())) return list.back();
        return list[static_cast<size_t>(index)];
    }
    template <class T>
    static T PopFirstElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        T value = std::move(list.front());
        list.erase(list.begin());
        return value;
    }
    template <class T>
    static T PopLastElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        T value = std::move(list.back());
        list.pop_back();
        return value;
    }

    // ---- random picks
    // A draw in [0, count); 0 for an empty list.
    template <class T>
    static int RandomIndex(const std::vector<T>& list) {
        return platform::Random::Range(0, static_cast<int>(list.size()));
    }
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(RandomIndex(list))];
    }
    template <class T>
    static T PopRandomElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        const auto index = static_cast<size_t>(RandomIndex(list));
        T value = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return value;
    }
    // count picks without putting back. Without repeat: min(count, list size) elements, no position twice.
    // With repeat: count elements in cycles, each cycle using every position once before any repeats.
    template <class T>
    static std::vector<T> RandomElements(const std::vector<T>& list, int count, bool allowRepeat) {
        std::vector<T> pool = Clone(list);
        std::vector<T> result;
        if (pool.empty()) return result;
        while (count > 0) {
            result.push_back(PopRandomElement(pool));
            --count;
            if (pool.empty()) {
                if (!allowRepeat) break;
                pool = Clone(list);
            }
        }
        return result;
    }

    // ---- copies and reordering
    // A shuffled copy; the input is unchanged.
    template <class T>
    static std::vector<T> Mix(const std::vector<T>& list) {
        std::vector<T> pool = Clone(list);
        std::vector<T> result;
        result.reserve(pool.size());
        while (!pool.empty()) result.push_back(PopRandomElement(pool));
        return result;
    }
    // Same elements, same order (object elements are shared, not copied).
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    template <class T>
    static std::vector<T> ReverseList(const std::vector<T>& list) {
        return std::vector<T>(list.rbegin(), list.rend());
    }

    // A lazy sequence from the last element to the first. Each enumeration reads the count when it begins,
    // then element count - 1, count - 2, ... 0, one per step (with at(): a list that shrank underneath
    // fails with std::out_of_range). Valid while the list lives.
    template <class T>
    class ReverseSequence {
      public:
        class iterator {
          public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(const std::vector<T>* list, int index) : list_(list), index_(index) {}
            const T& operator*() const { return list_->at(static_cast<size_t>(index_)); }
            iterator& operator++() {
                --index_;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                --index_;
                return old;
            }
            bool operator==(const iterator& other) const { return index_ == other.index_; }

          private:
            const std::vector<T>* list_ = nullptr;
            int index_ = -1;
        };
        explicit ReverseSequence(const std::vector<T>& list) : list_(&list) {}
        iterator begin() const { return iterator(list_, static_cast<int>(list_->size()) - 1); }
        iterator end() const { return iterator(list_, -1); }

      private:
        const std::vector<T>* list_;
    };
    template <class T>
    static ReverseSequence<T> ReverseEnumerable(const std::vector<T>& list) {
        return ReverseSequence<T>(list);
    }

    // Throws std::out_of_range, before anything is written, for an index outside [0, count - 1].
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        auto& a = list.at(CheckedIndex(list, indexA));
        auto& b = list.at(CheckedIndex(list, indexB));
        std::swap(a, b);
    }

    // ---- search and edit
    // Removes and returns the first element that matches; the default (list unchanged) when none does.
    template <class T, class Pred>
    static T Remove(std::vector<T>& list, Pred match) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (match(*it)) {
                T value = std::move(*it);
                list.erase(it);
                return value;
            }
        }
        return T{};
    }
    // Tests in order and stops at the first match.
    template <class T, class Pred>
    static bool Contain(const std::vector<T>& list, Pred match) {
        for (const auto& element : list)
            if (match(element)) return true;
        return false;
    }
    // Appends additionList in order. Appending a list to itself is refused with std::invalid_argument, as
    // the list would change under its own enumeration.
    template <class T>
    static void Add(std::vector<T>& list, const std::vector<T>& additionList) {
        if (&list == &additionList)
            throw std::invalid_argument("ListExtension::Add: a list cannot be added to itself");
        list.insert(list.end(), additionList.begin(), additionList.end());
    }

    // ---- conversions
    // Element 0 at the front.
    template <class T>
    static std::queue<T> ToQueue(const std::vector<T>& list) {
        std::queue<T> queue;
        for (const auto& element : list) queue.push(element);
        return queue;
    }
    // Values in the dictionary's enumeration order.
    template <class Map>
    static std::vector<typename Map::mapped_type> ValueList(const Map& dictionary) {
        std::vector<typename Map::mapped_type> values;
        values.reserve(dictionary.size());
        for (const auto& [key, value] : dictionary) values.push_back(value);
        return values;
    }
    // Front to back; the queue is unchanged.
    template <class T>
    static std::vector<T> ValueList(std::queue<T> queue) {
        std::vector<T> values;
        values.reserve(queue.size());
        while (!queue.empty()) {
            values.push_back(std::move(queue.front()));
            queue.pop();
        }
        return values;
    }
    template <class Map>
    static std::unordered_set<typename Map::key_type> KeyHashset(const Map& dictionary) {
        std::unordered_set<typename Map::key_type> keys;
        for (const auto& [key, value] : dictionary) keys.insert(key);
        return keys;
    }

  private:
    template <class T>
    static size_t CheckedIndex(const std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size()))
            throw std::out_of_range("ListExtension::Swap: index out of range");
        return static_cast<size_t>(index);
    }
};

}  // namespace ZOVExtension
