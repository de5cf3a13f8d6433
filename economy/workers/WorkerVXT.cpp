#include "economy/workers/WorkerVXT.h"

#include "framework/extensions/TransformExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

ZOV_CONTENT_REGISTRAR(WorkerVXT) = ZOVExtension::RecyclableObject::RegisterFields(
                                       platform::TypeRegistry::Instance().Component<WorkerVXT>("WorkerVXT"))
                                       .Field("agent", &WorkerVXT::agent)
                                       .Field("buyButton", &WorkerVXT::buyButton);

ZOVExtension::GUI::IWorldButtonPoint* WorkerVXT::BuyButton() const {
    return dynamic_cast<ZOVExtension::GUI::IWorldButtonPoint*>(buyButton.Get());
}

void WorkerVXT::SetData(WorkerPtr data) {
    data_ = std::move(data);
    if (data_) gameObject()->SetName(data_->Name);
}

void WorkerVXT::SetBuyState(bool isBought) {
    isBought_ = isBought;
    if (ZOVExtension::GUI::IWorldButtonPoint* button = BuyButton()) button->SetInteractable(!isBought);
}

void WorkerVXT::Move(const platform::Vector3& start, const platform::Vector3& end, float speed) {
    platform::Transform* t = transform();
    t->SetPosition(start);
    t->SetRotation(ZOVExtension::TransformExtension::GetCharacterLookRotation(t, end));
    conveyorTween_.Kill();
    conveyorTween_ = platform::Tween::Move(t, end, speed)
                         .SetSpeedBased()
                         .SetEase(platform::Ease::Linear)
                         .OnComplete([self = platform::Handle<WorkerVXT>(this)] {
                             if (WorkerVXT* worker = self.Get()) worker->ReachConveyorEnd();
                         });
}

void WorkerVXT::ReachConveyorEnd() {
    Recycle();
    // A copy: the handler may replace itself while it runs.
    if (auto handler = OnCollected) handler(this);
}

void WorkerVXT::OnSpawn() {
    RecyclableObject::OnSpawn();
    ResetLife();
}

void WorkerVXT::OnRecycled() {
    // A parked worker keeps no walk running: the tween would otherwise go on moving it in the pool.
    conveyorTween_.Kill();
    isMovingToSlot_ = false;
}

void WorkerVXT::ResetLife() {
    conveyorTween_.Kill();
    data_.reset();
    isMovingToSlot_ = false;
    OnCollected = nullptr;
    SetBuyState(false);
    if (NavmeshAgentControllerVXT* a = agent.Get()) a->Active(false);
}
