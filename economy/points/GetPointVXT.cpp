/*
 * Turns a player's step into the trigger into a popup request, and an earned ad into a call of the
 * virtual Get, so a derived point supplies only the offer's values and the grant. MakeModel is the
 * helper with which a derived point stands its figure under modelParent.
 */
#include "economy/points/GetPointVXT.h"

#include "platform/content/Instantiate.h"
#include "play_flow/boosters/BoosterManagerVXT.h"

void GetPointVXT::OnPlayerEnter(PlayerVXT* /*player*/) {
    if (!IsActivated) return;
    BoosterManagerVXT* boosters = BoosterManagerVXT::Ins();
    if (!boosters) return;
    // The ad ends frames later; the point may be gone by then.
    boosters->ShowAds(ID(), Name(), Description(), Price(), Avatar(),
                      [self = platform::Handle<GetPointVXT>(this)] {
                          if (GetPointVXT* point = self.Get()) point->Get();
                      },
                      {});
}

platform::GameObject* GetPointVXT::MakeModel(const std::shared_ptr<platform::Prefab>& templ) {
    if (!templ) return nullptr;
    platform::GameObject* model = platform::Instantiate(templ, modelParent.Get());
    if (model) {
        // The local pose is reset so that the copy sits exactly on modelParent, whatever transform
        // the template carries.
        platform::Transform* t = model->transform();
        t->SetLocalPosition(platform::Vector3::Zero());
        t->SetLocalEulerAngles(platform::Vector3::Zero());
        t->SetLocalScale(platform::Vector3::One());
    }
    return model;
}
