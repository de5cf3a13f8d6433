#pragma once
// The missed-worker offer (a pause popup): a worker that rode off the belt unbought walks in place on the
// preview, with its price and income, and can be had for a rewarded ad. The slot is checked before the ad:
// with none to give (every slot locked, stolen from or opening) "Full Slot" shows and no ad plays. An earned
// ad seats the worker (selling the house's cheapest first when it is full) and counts it bought; a failed ad
// leaves the offer open.
//
// One offer at a time; its finish runs exactly once: true after the worker is seated, false when the popup
// closes without it or a new offer replaces it.

#include <functional>
#include <memory>
#include <string_view>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/offers/IMissedWorkerScreen.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui_framework/gui/BasePauseGUI.h"

class GetMissingGUI : public platform::RegisteredComponent<GetMissingGUI, ZOVExtension::GUI::BasePauseGUI>,
                      public IMissedWorkerScreen {
  public:
    static constexpr std::string_view ClassName = "GetMissingGUI";
    static constexpr char kPlacement[] = "get_missed_character";

    // Template values.
    platform::Handle<CharacterGraphicVXT> graphic;
    platform::Handle<platform::Button> getButton;
    platform::Handle<platform::Text> priceText;
    platform::Handle<platform::Text> incomeText;

    // The offer: the worker, and its finish until it has run.
    std::shared_ptr<WorkerDataVXT> currentSkin;
    std::function<void(bool)> FinishCallback;

    // A pending offer is first finished with false.
    void SetData(std::shared_ptr<WorkerDataVXT> worker, std::function<void(bool)> finish) override;
    void ClickGet();
    // A closing without the worker finishes the offer with false.
    void Close() override;

  protected:
    void Start() override;

  private:
    // After the earned ad: a slot, the worker seated in it and counted bought, finish(true), closed.
    void Grant(const std::shared_ptr<WorkerDataVXT>& worker);
    // Runs the pending finish once (taken out before it runs).
    void Finish(bool completed);

    // Counts offers: an ad answer for an earlier offer grants nothing.
    int offer_ = 0;
};
