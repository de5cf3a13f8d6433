#pragma once
// A world-anchored button point: a point on a world object (a worker, a slot, a barrier plate, a map
// point) with a trigger area around it. Its pooled screen button (T, a FollowTransformButtonVXT) exists
// exactly while the player stands in the area and the owner keeps the point interactable; a tap on it, or
// E on a keyboard while the player is not flying, raises OnClickEvent, which the owner handles.
//
// The follower itself (spawned over the point, hidden and shown with the point's object, destroyed with
// the point) is UIFollowPoint's.

#include <functional>
#include <utility>

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/input/InputSystem.h"
#include "ui_framework/follower/IWorldButtonPoint.h"
#include "ui_framework/follower/UIFollowPoint.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

template <class T>
class WorldButtonPointVXT : public ZOVExtension::GUI::UIFollowPoint<T>,
                            public ZOVExtension::GUI::IWorldButtonPoint {
    using FollowPoint = ZOVExtension::GUI::UIFollowPoint<T>;

  public:
    template <class P>
    static platform::TypeBuilder<P> RegisterFields(platform::TypeBuilder<P> builder) {
        FollowPoint::template RegisterFields<P>(builder)
            .Field("area", &WorldButtonPointVXT::area)
            .Field("interactable", &WorldButtonPointVXT::interactable);
        return builder;
    }

    platform::Handle<PlayerTriggerAreaVXT> area;
    std::function<void()> OnClickEvent;
    bool interactable = true;
    bool playerInside = false;

    void SetOnClickEvent(std::function<void()> onClick) override { OnClickEvent = std::move(onClick); }
    bool Interactable() const override { return interactable; }
    // Off recycles the button; on (again) while the player is inside shows a new one.
    void SetInteractable(bool value) override {
        interactable = value;
        if (!value)
            this->DestroyFollower();
        else if (playerInside)
            ShowButton();
    }

    void OnPlayerEnter(PlayerVXT* player) {
        playerInside = true;
        player_ = platform::Handle<PlayerVXT>(player);
        if (interactable) ShowButton();
    }
    void OnPlayerExit(PlayerVXT* /*player*/) {
        playerInside = false;
        player_.Reset();
        if (interactable) this->DestroyFollower();
    }
    // A new button over the point (any earlier one recycled), whose taps click this point.
    void ShowButton() {
        this->RespawnFollower();
        if (T* follower = this->SpawnedFollower())
            follower->OnClick = [self = platform::Handle<WorldButtonPointVXT>(this)] {
                if (WorldButtonPointVXT* point = self.Get()) point->OnClickUIButton();
            };
    }
    virtual void OnClickUIButton() {
        // A copy: the handler may replace itself while it runs.
        if (auto handler = OnClickEvent) handler();
    }

  protected:
    void Start() override { StartStep(); }
    // Runs once, in the point's first frame; the subscriptions go with the point.
    virtual void StartStep() {
        PlayerTriggerAreaVXT* a = area.Get();
        if (!a) return;
        this->Own(a->OnPlayerEnterEvent.Subscribe([this](PlayerVXT* player) { OnPlayerEnter(player); }));
        this->Own(a->OnPlayerExitEvent.Subscribe([this](PlayerVXT* player) { OnPlayerExit(player); }));
    }
    void Update() override {
        if (!interactable || !playerInside) return;
        // E is also "Up" in flight: a player rising past a point is not pressing its button.
        if (const PlayerVXT* p = player_.Get(); p && p->IsFlying()) return;
        const platform::InputSystem& input = platform::InputSystem::Get();
        if (input.keyboardPresent() && input.GetKeyDown(platform::Key::E)) OnClickUIButton();
    }

  private:
    platform::Handle<PlayerVXT> player_;
};
