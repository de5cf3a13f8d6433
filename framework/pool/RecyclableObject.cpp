/*
 * Links a scene object to its pool: OnSpawn can start a timed wait that ends in Recycle, and
 * Recycle parks the object through PoolObjects before OnRecycled runs.
 */
#include "framework/pool/RecyclableObject.h"

#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"

namespace ZOVExtension {

ZOV_CONTENT_REGISTRAR(RecyclableObject) = RecyclableObject::RegisterFields(
    platform::TypeRegistry::Instance().Component<RecyclableObject>("RecyclableObject"));

std::string_view RecyclableObject::PoolName() const {
    return poolName.empty() ? gameObject()->name() : poolName;
}

void RecyclableObject::OnSpawn() {
    if (isAutoRecycle) StartCoroutine(IEAutoRecycle());
}

void RecyclableObject::Recycle() {
    if (IsInPool) return;
    // Destroy sets IsInPool, so a Recycle called from within OnRecycled returns at once.
    PoolObjects::Ins()->Destroy(this);
    OnRecycled();
}

platform::Routine RecyclableObject::IEAutoRecycle() {
    if (unscaledTime)
        co_await platform::WaitForSecondsRealtime(timeAutoRecycle);
    else
        co_await platform::WaitForSeconds(timeAutoRecycle);
    Recycle();
}

}  // namespace ZOVExtension
