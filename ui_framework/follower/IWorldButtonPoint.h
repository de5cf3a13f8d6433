#pragma once
// What the owner of a world-anchored button point (a worker, a slot, a barrier plate, a map get-point)
// sets on it and asks of it. The points are built by the game screens, above every owner (economy, world
// objects, play flow), so each point implements this interface and an owner's field refers to the point's
// component.
//
// The first three operations belong to every point; the rest belong to a family of points (the sell
// label, the add-time label, the ad ring, the watched-ads counter) and do nothing on a point without them.

#include <functional>
#include <string>

#include "framework/data_structures/BigNumber.h"

namespace ZOVExtension::GUI {

class IWorldButtonPoint {
  public:
    // Raised on every click of the point (a tap on its button, or E while the player stands in its area);
    // setting it replaces the earlier handler.
    virtual void SetOnClickEvent(std::function<void()> onClick) = 0;
    // The owner's switch. While off the point shows no button and ignores E.
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;

    // Sell points: the price shown as "$<price>", from the next time the button is shown.
    virtual void SetPrice(const ZOVExtension::BigNumber& /*price*/) {}
    // Add-time points: the minutes shown in the label.
    virtual void SetTime(int /*minutes*/) {}
    // Points paid with rewarded ads: the step run once the ads are paid; replaces the earlier one.
    virtual void SetOnGetSucess(std::function<void()> /*onSuccess*/) {}
    // Watched-ads points: the ads the point costs and the ad placement it shows them for.
    virtual void SetTotal(int /*total*/) {}
    virtual int Total() const { return 0; }
    virtual void SetLocation(std::string /*location*/) {}
    virtual std::string Location() const { return {}; }
    // Tap watched-ads points: asked at each tap before any ad is shown or spent; false spends nothing (the
    // owner tells the player why). Replaces the earlier check; none lets every tap spend.
    virtual void SetSpendCheck(std::function<bool()> /*canSpend*/) {}
    // Stand-on ring points: a ring on the button fills in 1 s of game time and then calls end. A ring
    // already filling is dropped first; one asked for while no button is shown starts when one is.
    virtual void FillAdsCountDown(std::function<void()> /*end*/) {}
    // Empties the ring; its end is never called.
    virtual void StopAdsCountDown() {}

  protected:
    ~IWorldButtonPoint() = default;
};

}  // namespace ZOVExtension::GUI
