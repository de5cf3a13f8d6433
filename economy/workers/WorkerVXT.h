#pragma once
// A worker: the pooled character that shows a worker record in the world, on the conveyor, walking to a
// slot, seated in a slot, carried off by a thief, or standing on a reward point. It is sized and given an
// aura by its rarity, carries an information bar, and on the conveyor a buy button whose click buys it.
//
// Life: spawned from the pool (by the generator, a slot or a reward point) -> on the conveyor, not bought
// -> bought or taken (walking to its slot on the navigation mesh; the slot is taken from the start of the
// walk) -> seated (agent off, parented to the slot) -> possibly carried by a thief and delivered or
// returned -> recycled when sold, removed, delivered elsewhere or at the conveyor end. A pooled worker
// starts each life clean: record, tweens, walk, slot, handler, aura and agent are reset at every spawn.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/NavmeshAgentControllerVXT.h"
#include "characters/carry/ICarriedWorker.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/workers/WorkerInforBarVXT.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenHandle.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

class WorkerSlotVXT;

class WorkerVXT : public platform::RegisteredComponent<WorkerVXT, ZOVExtension::RecyclableObject>,
                  public ICarriedWorker {
  public:
    using WorkerPtr = std::shared_ptr<WorkerDataVXT>;

    static constexpr char kFullSlot[] = "Full Slot";
    static constexpr char kNotEnoughMoney[] = "Not Enough Money";
    // A walking worker sits down once it is this close to its slot's move point (straight-line distance).
    static constexpr float kArriveDistance = 1.0f;
    // The number of aura tiers, indexed by the Rarity value.
    static constexpr int kAuraCount = 7;

    // Template fields.
    // The character view that shows the record's skin model.
    platform::Handle<CharacterGraphicVXT> graphic;
    // The buy button's point (a world button of the screens, reached through its interface).
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> buyButton;
    // The trigger area of the buy button: switched off once the worker is bought, so seated workers add
    // no trigger contacts to the slots around them.
    platform::Handle<platform::Collider> buyArea;
    // The navigation agent used to walk to a slot.
    platform::Handle<NavmeshAgentControllerVXT> agent;
    platform::Handle<WorkerInforBarVXT> inforBar;
    // Where the information bar is put after a size change (it grows with the graphic).
    platform::Handle<platform::Transform> inforBarAnchor;
    // One pooled aura per tier, indexed by the Rarity value.
    std::vector<std::shared_ptr<platform::Prefab>> auraTemplates;
    // Scale added per tier, and the scale of tier 0.
    float sizeUp = 0.1f;
    float baseSize = 1.0f;
    std::shared_ptr<platform::AudioClip> buySound;
    platform::Handle<platform::Transform> auraParent;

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
    // The slot the worker was last put into; none before the first, or once that slot is gone.
    WorkerSlotVXT* CurrentSlot() const;
    void SetCurrentSlot(WorkerSlotVXT* slot);
    // The buy button's point; none when the template has none.
    ZOVExtension::GUI::IWorldButtonPoint* BuyButton() const;
    // The spawned aura; none without one.
    ZOVExtension::RecyclableObject* Aura() const { return aura_.Get(); }
    // The scale tween of a slot's reveal (a lucky-box spin or result); killed when the worker is recycled.
    platform::TweenHandle& ShowTween() { return showTween_; }

    // Shows a record: name, information bar, size and aura by rarity, skin model.
    void SetData(WorkerPtr data);
    // The buy button is usable exactly while the worker is not bought.
    void SetBuyState(bool isBought);
    // The conveyor walk: placed at start facing end (about the vertical), then to end at speed units per
    // second of game time, linear. At the end an unbought worker is recycled, OnCollected raised and its
    // record handed to the missed-worker offer (WorkerUtilities).
    void Move(const platform::Vector3& start, const platform::Vector3& end, float speed);
    // The buy button's click: refused with "Full Slot" when the player's house has no free slot (checked
    // first, so nothing is paid), then with "Not Enough Money"; otherwise the world pays the price, the
    // record counts a purchase and the worker walks to the slot.
    void Buy();
    // Takes the slot at once and walks there (a purchase, a rival bot's purchase, a reward point).
    void MoveToSlot(WorkerSlotVXT* slot);
    // Sits down: agent off, parented to `point` (the slot's character point) at zero local pose.
    void EnterSlot(platform::Transform* point);

    void OnSpawn() override;
    void OnRecycled() override;

    // Carried off by a thief (the characters' worker collector).
    std::string CarriedWorkerID() const override { return data_ ? data_->ID : std::string(); }
    // Ends the theft on the slot it was taken from and sits down there again. A worker whose slot is gone
    // goes back to its pool.
    void BackToLastSlot() override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void ResetLife();
    void ReachConveyorEnd();
    void SetAura(int index);
    platform::Routine IEMoveToSlot(platform::Handle<WorkerSlotVXT> slot);

    WorkerPtr data_;
    // The skin the graphic's model was made for.
    std::shared_ptr<SkinDataVXT> modelSkin_;
    bool isBought_ = false;
    bool isMovingToSlot_ = false;
    platform::Handle<WorkerSlotVXT> currentSlot_;
    platform::Handle<ZOVExtension::RecyclableObject> aura_;
    int auraIndex_ = -1;  // the tier aura_ was spawned for
    platform::TweenHandle conveyorTween_;
    platform::TweenHandle showTween_;
    platform::RoutineHandle walk_;
};
