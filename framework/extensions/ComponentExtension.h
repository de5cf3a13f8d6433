/*
 * Searches, extends and trims vectors of component pointers, and picks the element nearest to or
 * furthest from a point. Adding relies on the containment check, while nearest and furthest share
 * one selection loop and differ only in the comparison they pass. The pointers are neither owned
 * nor checked for null here: removal takes them out of the list without destroying the component,
 * and null elements or items must be kept out by the caller.
 */
#pragma once
// Identity-based list operations on components: two references are the same component when their instance
// ids are equal (a destroyed component keeps its id).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace ZOVExtension {

class ComponentExtension {
  public:
    template <class C>
    static bool SameID(const C* comp, const C* other) {
        return comp->GetInstanceID() == other->GetInstanceID();
    }
    template <class Seq, class C>
    static bool ContainComponent(const Seq& sequence, const C* findItem) {
        for (const auto* e : sequence)
            if (e->GetInstanceID() == findItem->GetInstanceID()) return true;
        return false;
    }
    template <class C>
    static void AddUniqueComponent(std::vector<C*>& list, C* item) {
        // The check walks the whole list when the item is new, so filling a list of n elements
        // this way costs about n squared comparisons.
        if (!ContainComponent(list, item)) list.push_back(item);
    }
    template <class C>
    static C* FindComponent(const std::vector<C*>& list, const C* item) {
        for (C* e : list)
            if (e->GetInstanceID() == item->GetInstanceID()) return e;
        return nullptr;
    }
    // Removes the first element with item's id and returns it; an absent item removes nothing and gives none.
    template <class C>
    static C* PopComponent(std::vector<C*>& list, const C* item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->GetInstanceID() == item->GetInstanceID()) {
                // Copied before the erase, which invalidates the iterator; returning at once also
                // keeps the loop from advancing it.
                C* found = *it;
                list.erase(it);
                return found;
            }
        }
        return nullptr;
    }
    template <class C>
    static void RemoveComponent(std::vector<C*>& list, const C* item) {
        RemoveComponent(list, item->GetInstanceID());
    }
    template <class C>
    static void RemoveComponent(std::vector<C*>& list, int instanceID) {
        // Takes out every element with this id, where PopComponent stops after the first.
        std::erase_if(list, [instanceID](const C* e) { return e->GetInstanceID() == instanceID; });
    }
    // The first element is kept; a later one replaces it when predicate(its squared distance, kept's) holds.
    template <class C, class Pred>
    static C* GetBestByDistance(const std::vector<C*>& list, const platform::Vector3& position,
                                Pred predicate) {
        if (list.empty()) return nullptr;
        C* kept = list[0];
        // Squared distances order the same way as distances and spare the square root: 3 and 4
        // compare as 9 and 16.
        float keptDistance = (position - kept->transform()->position()).SqrMagnitude();
        for (size_t i = 1; i < list.size(); ++i) {
            const float d = (position - list[i]->transform()->position()).SqrMagnitude();
            if (predicate(d, keptDistance)) {
                kept = list[i];
                keptDistance = d;
            }
        }
        return kept;
    }
    template <class C>
    static C* GetNearest(const std::vector<C*>& list, const platform::Vector3& position) {
        // The strict comparison means that of equally near elements the earliest in the list wins.
        return GetBestByDistance(list, position, [](float d, float kept) { return d < kept; });
    }
    template <class C>
    static C* GetFurthest(const std::vector<C*>& list, const platform::Vector3& position) {
        return GetBestByDistance(list, position, [](float d, float kept) { return d > kept; });
    }
    template <class C>
    static std::vector<platform::Transform*> ToTransforms(const std::vector<C*>& list) {
        // One transform per element in list order, so index i in the result belongs to list[i].
        std::vector<platform::Transform*> out;
        out.reserve(list.size());
        for (const C* c : list) out.push_back(c->transform());
        return out;
    }
};

}  // namespace ZOVExtension
