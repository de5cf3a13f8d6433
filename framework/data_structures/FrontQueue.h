#pragma once
// A first-in-first-out queue kept in one list read from a moving front, for queues that are filled and
// emptied all through play (parked pooled objects, free sound items): once it has been as long as it gets,
// pushing and popping allocate nothing. A std::deque takes and frees a block whenever the queue moves on
// past one, so it allocates every few dozen pushes however short it stays.

#include <cstddef>
#include <utility>
#include <vector>

namespace ZOVExtension {

template <class T>
class FrontQueue {
  public:
    bool empty() const { return front_ == items_.size(); }
    std::size_t size() const { return items_.size() - front_; }
    // The oldest item; the queue must not be empty.
    const T& front() const { return items_[front_]; }
    void push(const T& item) { items_.push_back(item); }
    // Takes the oldest item out; the queue must not be empty.
    T pop() {
        T oldest = std::move(items_[front_++]);
        if (front_ == items_.size()) {
            items_.clear();
            front_ = 0;
        } else if (front_ >= 64 && front_ * 2 >= items_.size()) {
            // The taken half goes; the rest moves down within the same storage.
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(front_));
            front_ = 0;
        }
        return oldest;
    }
    // The queued items, oldest first.
    auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(front_); }
    auto end() const { return items_.end(); }

  private:
    std::vector<T> items_;
    std::size_t front_ = 0;
};

}  // namespace ZOVExtension
