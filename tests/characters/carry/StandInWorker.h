#pragma once
// A stolen worker for the carrying tests: knows the slot it was taken from and notes each return there.

#include <string>

#include "characters/carry/ICarriedWorker.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace characters::testing {

class StandInWorker : public ZOVExtension::RecyclableObject, public ICarriedWorker {
  public:
    std::string id;
    platform::Handle<platform::Transform> lastSlot;
    int returns = 0;

    std::string CarriedWorkerID() const override { return id; }
    void BackToLastSlot() override {
        ++returns;
        transform()->SetParent(lastSlot.Get(), false);
        transform()->SetLocalPosition(platform::Vector3::Zero());
    }

    static StandInWorker* Make(const std::string& id, platform::Transform* lastSlot) {
        auto* w = platform::GameObject::Create(id)->AddComponent<StandInWorker>();
        w->id = id;
        w->lastSlot = lastSlot;
        return w;
    }
};

}  // namespace characters::testing
