#pragma once
// Scratch lists for the frame's hot paths: a borrowed, empty std::vector that goes back to a pool of its
// type when the borrow ends, keeping its storage. A walk that runs every frame then allocates nothing once
// the pool has warmed up. Borrows nest (a handler that runs during a walk may borrow again and gets a list
// of its own), so a scratch list is safe on re-entrant paths. Main thread only, like the rest of the core.
//
//     ScratchVector<Component*> comps;
//     for (...) comps->push_back(c);
//     for (Component* c : *comps) ...

#include <utility>
#include <vector>

namespace platform {

template <class T>
class ScratchVector {
  public:
    ScratchVector() {
        auto& pool = Pool();
        if (!pool.empty()) {
            list_ = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~ScratchVector() {
        list_.clear();
        // The pool's own storage only grows to the deepest nesting seen.
        Pool().push_back(std::move(list_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }
    const std::vector<T>& operator*() const { return list_; }
    const std::vector<T>* operator->() const { return &list_; }

  private:
    static std::vector<std::vector<T>>& Pool() {
        // Never freed: a borrow made while statics are torn down (a runtime that outlives main) still works.
        static auto* pool = new std::vector<std::vector<T>>();
        return *pool;
    }
    std::vector<T> list_;
};

}  // namespace platform
