#pragma once
// A callable like std::function, for the callbacks that play hands over every few frames (tween steps and
// callbacks, routine conditions): a small callable is held in place, a larger one in a block of the pool
// (BlockPool.h), so that making and dropping one allocates nothing once play has warmed up. Made from any
// callable std::function takes (an empty std::function or function pointer makes an empty callback).

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/core/BlockPool.h"

namespace platform {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
  public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: like std::function
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        Callback(F&& f) {  // NOLINT: implicit, like std::function
        using D = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const D&>)
            if (!static_cast<bool>(f)) return;
        if constexpr (kInPlace<D>) {
            ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
            target_ = buffer_;
        } else {
            void* block = detail::PoolAllocate(sizeof(D));
            ::new (block) D(std::forward<F>(f));
            target_ = block;
        }
        ops_ = &kOps<D>;
    }
    Callback(const Callback& other) { CopyFrom(other); }
    Callback(Callback&& other) noexcept { MoveFrom(other); }
    Callback& operator=(const Callback& other) {
        if (this != &other) {
            Callback copy(other);
            Reset();
            MoveFrom(copy);
        }
        return *this;
    }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    Callback& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~Callback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Calling an empty callback throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->call(target_, std::forward<Args>(args)...);
    }

  private:
    static constexpr std::size_t kInPlaceSize = 32;
    template <class D>
    static constexpr bool kInPlace =
        sizeof(D) <= kInPlaceSize &&
        alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    struct Ops {
        R (*call)(void* target, Args&&... args);
        void (*copy)(const void* from, Callback& to);
        void (*move)(void* from, Callback& to) noexcept;  // in place only; blocks change owner
        void (*destroy)(void* target) noexcept;
        bool inPlace;
    };
    template <class D>
    static constexpr Ops kOps = {
        [](void* t, Args&&... args) -> R {
            if constexpr (std::is_void_v<R>)
                std::invoke(*static_cast<D*>(t), std::forward<Args>(args)...);
            else
                return std::invoke(*static_cast<D*>(t), std::forward<Args>(args)...);
        },
        [](const void* from, Callback& to) { to = Callback(*static_cast<const D*>(from)); },
        [](void* from, Callback& to) noexcept {
            if constexpr (kInPlace<D>) {
                ::new (static_cast<void*>(to.buffer_)) D(std::move(*static_cast<D*>(from)));
                static_cast<D*>(from)->~D();
                to.target_ = to.buffer_;
            }
        },
        [](void* t) noexcept {
            static_cast<D*>(t)->~D();
            if constexpr (!kInPlace<D>) detail::PoolFree(t, sizeof(D));
        },
        kInPlace<D>,
    };

    void Reset() noexcept {
        if (ops_) ops_->destroy(target_);
        ops_ = nullptr;
        target_ = nullptr;
    }
    void CopyFrom(const Callback& other) {
        if (other.ops_) other.ops_->copy(other.target_, *this);
    }
    void MoveFrom(Callback& other) noexcept {
        if (!other.ops_) return;
        if (other.ops_->inPlace)
            other.ops_->move(other.target_, *this);
        else
            target_ = other.target_;
        ops_ = other.ops_;
        other.ops_ = nullptr;
        other.target_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[kInPlaceSize];
    void* target_ = nullptr;
    const Ops* ops_ = nullptr;
};

}  // namespace platform
