/*
 * Builds a booster pickup on top of GetPointVXT: Init adds the booster's model and listens for its
 * state, Get starts a use, and SetRunning takes the point away while that use runs. Get itself
 * hides nothing; the point reacts to the manager's event.
 */
#include "economy/points/GetBoosterPointVXT.h"

#include "play_flow/boosters/BoosterManagerVXT.h"

ZOV_CONTENT_REGISTRAR(GetBoosterPointVXT) =
    GetPointVXT::RegisterFields(
        platform::TypeRegistry::Instance().Component<GetBoosterPointVXT>("GetBoosterPointVXT"))
        .Field("booster", &GetBoosterPointVXT::booster);

void GetBoosterPointVXT::Init() {
    GetPointVXT::Init();
    if (booster) MakeModel(booster->ModelTemplate);
    Own(BoosterManagerVXT::OnUpdateBoosterState.Subscribe(
        [this](const std::shared_ptr<BoosterVXT>& changed, bool active) {
            OnUpdateBoosterState(changed, active);
        }));
    // A use started before this point was loaded (the uses outlive a world) hides it too.
    const BoosterManagerVXT* manager = BoosterManagerVXT::Ins();
    if (booster && manager && manager->IsBoosting(*booster)) SetRunning(true);
}

void GetBoosterPointVXT::Get() {
    if (BoosterManagerVXT* manager = BoosterManagerVXT::Ins()) manager->UseBooster(booster, kPlacement);
}

void GetBoosterPointVXT::OnUpdateBoosterState(const std::shared_ptr<BoosterVXT>& changed, bool active) {
    // The event carries every booster's changes, so those with another ID are dropped; both the
    // start and the end of a matching use go on.
    if (!booster || !changed || !booster->HasSameID(changed.get())) return;
    SetRunning(active);
}

// The visible object and IsActivated change together, so a hidden point is also marked inactive.
void GetBoosterPointVXT::SetRunning(bool running) {
    if (platform::GameObject* m = main.Get()) m->SetActive(!running);
    IsActivated = !running;
}
