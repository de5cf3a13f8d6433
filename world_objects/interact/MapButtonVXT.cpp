/*
 * A use locks the button, opens its togglers and counts their reports; the last report hands over
 * to the auto-close delay, whose end unlocks the button and closes the togglers. The number in
 * turnOn_ ties each report to its own use. Init makes the revive subscription, so a revive reaches
 * the button only after it.
 */
#include "world_objects/interact/MapButtonVXT.h"

#include <memory>

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

ZOV_CONTENT_REGISTRAR(MapButtonVXT) =
    InteractableObjectVXT::RegisterFields(
        platform::TypeRegistry::Instance().Component<MapButtonVXT>("MapButtonVXT"))
        .Field("autoClose", &MapButtonVXT::autoClose)
        .Field("timeWaitClose", &MapButtonVXT::timeWaitClose)
        .Field("closeWhenPlayerRevive", &MapButtonVXT::closeWhenPlayerRevive)
        .Field("outsideToggles", &MapButtonVXT::outsideToggles)
        .Field("insideToggles", &MapButtonVXT::insideToggles);

template <class F>
void MapButtonVXT::ForEachToggler(F&& f) const {
    // Copies: a toggler's report may change the lists' owner.
    const std::vector<platform::Handle<BaseToggler>> outside = outsideToggles;
    const std::vector<platform::Handle<BaseToggler>> inside = insideToggles;
    for (const auto& h : outside)
        if (BaseToggler* t = h.Get()) f(t);
    for (const auto& h : inside)
        if (BaseToggler* t = h.Get()) f(t);
}

void MapButtonVXT::Init(bool startState) {
    revive_ = PlayerVXT::OnRevive.Subscribe([this] { OnPlayerRevive(); });
    // A button that starts open counts as already used, so it starts unusable.
    interactable = !startState;
    SetObjectState(startState);
}

void MapButtonVXT::SetObjectState(bool isOpen) {
    ForEachToggler([isOpen](BaseToggler* t) { t->SetState(isOpen); });
}

void MapButtonVXT::BeInteract(PlayerVXT* /*player*/) {
    interactable = false;
    TurnOnObjects();
}

void MapButtonVXT::TurnOnObjects() {
    const int total = TotalToggle();
    // With three togglers only the third report holding the same run calls FinishTurnOn. If a
    // revive raises turnOn_ from 1 to 2 after two of them, the last one still holds 1 and returns
    // early.
    const int run = ++turnOn_;
    auto counter = std::make_shared<int>(0);
    ForEachToggler([&](BaseToggler* t) {
        // A handle is captured instead of this because a toggler may report after the button is
        // destroyed.
        t->Open([self = platform::Handle<MapButtonVXT>(this), counter, total, run] {
            MapButtonVXT* button = self.Get();
            if (!button || button->turnOn_ != run) return;
            if (++*counter == total) button->FinishTurnOn();
        });
    });
}

void MapButtonVXT::FinishTurnOn() {
    if (!autoClose) return;
    closeDelay_.Kill();
    closeDelay_ = platform::Tween::DelayedCall(
                      timeWaitClose,
                      [this] {
                          interactable = true;
                          ForEachToggler([](BaseToggler* t) { t->Close(nullptr); });
                      },
                      true)
                      .SetLink(gameObject());
}

void MapButtonVXT::OnPlayerRevive() {
    if (!closeWhenPlayerRevive) return;
    // Makes the open reports still to come stale, so none can start a close delay after this
    // reset.
    ++turnOn_;
    closeDelay_.Kill();
    SetObjectState(false);
    interactable = true;
}

void MapButtonVXT::OnDestroy() {
    closeDelay_.Kill();
}
