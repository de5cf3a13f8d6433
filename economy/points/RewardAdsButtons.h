#pragma once
// The pair of watched-ads buttons of a reward point (the skin and worker points, a barrier's add-time
// point): a stand-on ring (TriggerAdsButton: it fills while the player stands in the point's area) and a tap
// button (WatchAdsButton: it spends the watched ads itself), of which the remote "trigger_ads" flag shows
// one. The buttons are the screens' points, reached through their interface; these are the steps the owners
// share.

#include <functional>

#include "economy/barrier/TypeWatchAds.h"
#include "platform/content/InterfaceRef.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

class PlayerVXT;

class RewardAdsButtons {
  public:
    using ButtonRef = platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint>;

    // The push that sends the player back out of a ring whose ads are asked for, per second of the frame.
    static constexpr float kPushBack = 2000.0f;

    // The kind the remote "trigger_ads" flag asks for (on: the ring); `current` without remote values.
    static TypeWatchAds RemoteKind(TypeWatchAds current);
    // The button point's object shown or hidden (a hidden point shows no button).
    static void Show(const ButtonRef& button, bool shown);
    static bool Shown(const ButtonRef& button);
    // The ring shown and the tap button hidden when ring is true; the reverse otherwise.
    static void ShowKind(const ButtonRef& triggerAds, const ButtonRef& watchAds, bool ring);
    // While the ring is shown: its countdown started (end runs once it fills) / stopped.
    static void StartRing(const ButtonRef& triggerAds, std::function<void()> end);
    static void StopRing(const ButtonRef& triggerAds);
    // The ring's end: the player's mover gets the environment force frame time x -kPushBack x the forward
    // of the player's graphic, so the player slides back out of the ring.
    static void PushBack(PlayerVXT* player);
};
