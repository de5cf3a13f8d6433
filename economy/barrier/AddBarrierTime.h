#pragma once
// A barrier's add-time point: a rewarded ad buys the barrier the remote "add_barrier_time" minutes (added
// to a running lock, or starting one). By the remote "trigger_ads" flag the ad starts either when a ring
// has filled while the player stands in the area, or on a click of a button.

#include "economy/barrier/HouseLockerVXT.h"
#include "economy/barrier/TypeWatchAds.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "ui_framework/follower/IWorldButtonPoint.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"

class AddBarrierTime : public platform::RegisteredComponent<AddBarrierTime>,
                       public IPlayerEnterTriggerVXT,
                       public IPlayerExitTriggerVXT {
  public:
    static constexpr char kPlacement[] = "add_barrier_time";
    // The most minutes a remote value may add at once.
    static constexpr int kMaxRemoteMinutes = 120;

    platform::Handle<platform::Text> timeText;  // under a world-space canvas
    platform::Handle<HouseLockerVXT> locker;
    // The stand-on ring point and the click point (screens points, reached through IWorldButtonPoint).
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> addTimeButton;
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> watchAds;
    TypeWatchAds typeWatchAds = TypeWatchAds::TriggerAds;
    int timeAdd = 7;  // minutes

    ZOVExtension::GUI::IWorldButtonPoint* AddTimeButton() const;
    ZOVExtension::GUI::IWorldButtonPoint* WatchAds() const;

    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerExit(PlayerVXT* player) override;
    // Shows the rewarded ad; only an earned reward locks the barrier for timeAdd minutes more.
    void ClickAddTime();

    // The minutes a remote value gives: at most kMaxRemoteMinutes; a value of 0 or less keeps `current`.
    static int RemoteMinutes(int remote, int current);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Routine IEReadRemoteTime();
};
