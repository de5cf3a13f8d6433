#pragma once
// A worker: the pooled character that shows a worker record in the world. This holds what the conveyor
// needs: the shown record, the bought state, the conveyor walk (a speed-based tween to the conveyor end,
// where an unbought worker is recycled) and the collected handler the generator sets. A pooled worker
// starts each life clean: record, tweens, walk state, handler and agent are reset at every spawn.
//
// The buy button over the worker is shown while the worker can be bought and the player stands at it. Its
// click buys nothing yet.
//
// Still to come with the workers' own work: the graphic, size and aura by rarity, the information bar, the
// purchase (Buy, bound to the buy button), the walk to a slot and seating, and the missed-worker offer at the
// conveyor end.

#include <functional>
#include <memory>
#include <string>

#include "characters/NavmeshAgentControllerVXT.h"
#include "characters/carry/ICarriedWorker.h"
#include "economy/datas/WorkerDataVXT.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

class WorkerVXT : public platform::RegisteredComponent<WorkerVXT, ZOVExtension::RecyclableObject>,
                  public ICarriedWorker {
  public:
    using WorkerPtr = std::shared_ptr<WorkerDataVXT>;

    // Template field: the navigation agent used to walk to a slot.
    platform::Handle<NavmeshAgentControllerVXT> agent;
    // Template field: the buy button's point (a world button of the screens, reached through its interface).
    platform::Handle<platform::Component> buyButton;

    // The single handler raised when the worker leaves the conveyor (bought, taken, or at the end);
    // setting it replaces any earlier one. The worker is valid during the call.
    std::function<void(WorkerVXT*)> OnCollected;

    const WorkerPtr& Data() const { return data_; }
    bool IsBought() const { return isBought_; }
    bool IsMovingToSlot() const { return isMovingToSlot_; }
    // True when not bought or walking to a slot.
    bool IsMoving() const { return !isBought_ || isMovingToSlot_; }
    // The conveyor walk is running.
    bool IsOnConveyor() const { return conveyorTween_.IsActive(); }
    // The buy button's point; none when the template has none.
    ZOVExtension::GUI::IWorldButtonPoint* BuyButton() const;

    // Shows a record: the object takes the record's name.
    void SetData(WorkerPtr data);
    // The buy button is usable exactly while the worker is not bought.
    void SetBuyState(bool isBought);
    // The conveyor walk: placed at start facing end (about the vertical), then to end at speed units per
    // second of game time, linear. At the end an unbought worker is recycled and OnCollected raised.
    void Move(const platform::Vector3& start, const platform::Vector3& end, float speed);

    void OnSpawn() override;
    void OnRecycled() override;

    // Carried off by a thief (the characters' worker collector).
    std::string CarriedWorkerID() const override { return data_ ? data_->ID : std::string(); }
    // Seating in a slot comes with the worker slots; until then a worker has no slot to go back to and
    // returns to its pool.
    void BackToLastSlot() override { Recycle(); }

  private:
    void ResetLife();
    void ReachConveyorEnd();

    WorkerPtr data_;
    bool isBought_ = false;
    bool isMovingToSlot_ = false;
    platform::TweenHandle conveyorTween_;
};
