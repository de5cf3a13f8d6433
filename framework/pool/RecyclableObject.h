#pragma once
// A pooled scene object. PoolObjects hands it out (activated, then OnSpawn) and parks it again on Recycle
// (deactivated, under the pool's object, then OnRecycled). Deactivation stops its routines, so recycling
// before an auto-recycle delay ends cancels that delay; the next spawn starts a new one.
//
// Subclasses that are built from content or cloned register their fields, the base ones included:
//   ZOV_CONTENT_REGISTRAR(CoinVXT) = RecyclableObject::RegisterFields(
//       platform::TypeRegistry::Instance().Component<CoinVXT>("CoinVXT")).Field("value", &CoinVXT::value);

#include <string>
#include <string_view>
#include <utility>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ZOVExtension {

class RecyclableObject : public platform::Component {
  public:
    // The pool this object belongs to: poolName, or the object's own name when that is empty. Valid while
    // the object lives and neither name changes.
    std::string_view PoolName() const;
    void SetPoolName(std::string name) { poolName = std::move(name); }

    // After the pool has taken the object out and activated it, before the spawn form places it. The base
    // starts the auto-recycle wait; overrides call it when they want that.
    virtual void OnSpawn();
    // After the object has been parked.
    virtual void OnRecycled() {}
    // Parks the object; nothing (and no second OnRecycled) when it is already parked.
    void Recycle();

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        builder.Field("isAutoRecycle", &RecyclableObject::isAutoRecycle)
            .Field("unscaledTime", &RecyclableObject::unscaledTime)
            .Field("timeAutoRecycle", &RecyclableObject::timeAutoRecycle)
            .Field("poolName", &RecyclableObject::poolName)
            .Field("IsInPool", &RecyclableObject::IsInPool);
        return builder;
    }

    // Recycle by itself timeAutoRecycle seconds after each spawn (real time when unscaledTime).
    bool isAutoRecycle = false;
    bool unscaledTime = false;
    float timeAutoRecycle = 0.0f;
    std::string poolName;
    bool IsInPool = false;

  private:
    platform::Routine IEAutoRecycle();
};

}  // namespace ZOVExtension
