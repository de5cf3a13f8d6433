#pragma once
// Multicast events. Handlers run in subscription order over a snapshot, each inside a guard. Subscribing
// returns a token that removes the handler when it is released or destroyed; a component that keeps its
// tokens (Component::Own) releases them when it is destroyed, so no event ever calls a destroyed object.
// Handlers added under an owner object hold it weakly: once the owner is destroyed they are skipped and
// dropped. A handler removed during a dispatch is not called later in that dispatch.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Handle.h"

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

    // Subscribes under an owner, the object the handler belongs to (a member handler borrows it). The owner
    // is held as a handle: once it is destroyed the handler is skipped and dropped, so a forgotten Remove
    // never calls a dead object. Remove(owner) takes back the last registration made under that owner, like
    // removing a delegate.
    void Add(const Object* owner, Handler handler) { Add(owner, Handle<Object>(owner), std::move(handler)); }
    // Subscribes under an identity that is not an object; the caller must Remove it before it goes.
    void Add(const void* owner, Handler handler) { Add(owner, Handle<Object>(), std::move(handler)); }
    void Remove(const Object* owner) { Remove(static_cast<const void*>(owner)); }
    void Remove(const void* owner) {
        if (owner == nullptr) return;
        const auto& current = *core_->entries;
        for (auto it = current.rbegin(); it != current.rend(); ++it) {
            if ((*it)->owner == owner && !(*it)->OwnerGone()) {
                (*it)->alive = false;
                const auto index = static_cast<std::ptrdiff_t>(std::next(it).base() - current.begin());
                auto& entries = core_->Edit();
                entries.erase(entries.begin() + index);
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        if (core_->entries->empty()) return;
        // The list as it is now: handlers that subscribe or unsubscribe while we dispatch get a copy of their
        // own to change (copy on write), so an event nobody changes dispatches without allocating.
        std::shared_ptr<const List> snapshot = core_->entries;
        bool ownerGone = false;
        for (const auto& entry : *snapshot) {
            if (!entry->alive) continue;
            if (entry->OwnerGone()) {
                ownerGone = true;
                continue;
            }
            Guarded("event handler", [&] { entry->handler(args...); });
        }
        snapshot.reset();
        if (ownerGone) core_->DropGoneOwners();
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Live handlers (those of destroyed owners are not counted).
    size_t Count() const {
        const auto& entries = *core_->entries;
        return size_t(
            std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->OwnerGone(); }));
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (const auto& e : *core_->entries) e->alive = false;
        core_->Edit().clear();
    }

  private:
    struct Entry {
        uint64_t id;
        const void* owner;  // identity for Remove
        Handle<Object> ownerObject;
        bool hasOwnerObject;
        Handler handler;
        bool alive = true;
        bool OwnerGone() const { return hasOwnerObject && !ownerObject; }
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Core {
        // Shared with the dispatches walking it; changed in place only when none does.
        std::shared_ptr<List> entries = std::make_shared<List>();
        uint64_t nextId = 1;
        List& Edit() {
            if (entries.use_count() > 1) entries = std::make_shared<List>(*entries);
            return *entries;
        }
        void DropGoneOwners() {
            const auto& current = *entries;
            if (std::none_of(current.begin(), current.end(), [](const auto& e) { return e->OwnerGone(); }))
                return;
            std::erase_if(Edit(), [](const auto& e) {
                if (!e->OwnerGone()) return false;
                e->alive = false;
                return true;
            });
        }
    };

    void Add(const void* owner, Handle<Object> ownerObject, Handler handler) {
        // Subscriptions of dead owners on an event that is seldom raised must not pile up: drop them before
        // the list grows.
        if (core_->entries->size() == core_->entries->capacity()) core_->DropGoneOwners();
        const bool hasOwnerObject = static_cast<bool>(ownerObject);
        core_->Edit().push_back(std::make_shared<Entry>(
            Entry{core_->nextId++, owner, std::move(ownerObject), hasOwnerObject, std::move(handler)}));
    }
    uint64_t Add(std::nullptr_t, Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{core_->nextId++, nullptr, {}, false, std::move(handler)});
        core_->Edit().push_back(entry);
        return entry->id;
    }

    EventToken MakeToken(uint64_t id) {
        std::weak_ptr<Core> weak = core_;
        return EventToken([weak, id] {
            auto core = weak.lock();
            if (!core) return;
            const auto& current = *core->entries;
            auto it =
                std::find_if(current.begin(), current.end(), [id](const auto& e) { return e->id == id; });
            if (it != current.end()) {
                (*it)->alive = false;
                const auto index = it - current.begin();
                auto& entries = core->Edit();
                entries.erase(entries.begin() + index);
            }
        });
    }

    std::shared_ptr<Core> core_;
};

}  // namespace platform
