#pragma once
// Multicast events. Handlers run in subscription order over a snapshot, each inside a guard. Subscribing
// returns a token that removes the handler when it is released or destroyed; a component that keeps its
// tokens (Component::Own) releases them when it is destroyed, so no event ever calls a destroyed object.
// A handler removed during a dispatch is not called later in that dispatch.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"

namespace platform {

// RAII subscription: releasing (or destroying) it unsubscribes. Safe to outlive the event.
class EventToken {
  public:
    EventToken() = default;
    explicit EventToken(std::function<void()> release) : release_(std::move(release)) {}
    EventToken(EventToken&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    EventToken& operator=(EventToken&& other) noexcept {
        if (this != &other) {
            Release();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    EventToken(const EventToken&) = delete;
    EventToken& operator=(const EventToken&) = delete;
    ~EventToken() { Release(); }

    void Release() {
        if (auto r = std::exchange(release_, nullptr)) r();
    }
    bool IsActive() const { return static_cast<bool>(release_); }

  private:
    std::function<void()> release_;
};

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes; the handler stays until the token is released.
    [[nodiscard]] EventToken Subscribe(Handler handler) {
        return MakeToken(Add(nullptr, std::move(handler)));
    }

    // Subscribes under an identity (the object the handler belongs to); Remove(owner) takes back the last
    // registration made under that identity, like removing a delegate.
    void Add(const void* owner, Handler handler) { Add(owner, std::move(handler), 0); }
    void Remove(const void* owner) {
        auto& entries = core_->entries;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if ((*it)->owner == owner && owner != nullptr) {
                (*it)->alive = false;
                entries.erase(std::next(it).base());
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        if (core_->entries.empty()) return;
        auto snapshot = core_->entries;  // handlers may subscribe or unsubscribe while we dispatch
        for (const auto& entry : snapshot) {
            if (!entry->alive) continue;
            Guarded("event handler", [&] { entry->handler(args...); });
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t Count() const { return core_->entries.size(); }
    bool Empty() const { return core_->entries.empty(); }
    void Clear() {
        for (auto& e : core_->entries) e->alive = false;
        core_->entries.clear();
    }

  private:
    struct Entry {
        uint64_t id;
        const void* owner;
        Handler handler;
        bool alive = true;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t nextId = 1;
    };

    uint64_t Add(const void* owner, Handler handler, int) {
        auto entry = std::make_shared<Entry>(Entry{core_->nextId++, owner, std::move(handler)});
        core_->entries.push_back(entry);
        return entry->id;
    }
    uint64_t Add(std::nullptr_t, Handler handler) { return Add(nullptr, std::move(handler), 0); }

    EventToken MakeToken(uint64_t id) {
        std::weak_ptr<Core> weak = core_;
        return EventToken([weak, id] {
            auto core = weak.lock();
            if (!core) return;
            auto& entries = core->entries;
            auto it =
                std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
            if (it != entries.end()) {
                (*it)->alive = false;
                entries.erase(it);
            }
        });
    }

    std::shared_ptr<Core> core_;
};

}  // namespace platform
