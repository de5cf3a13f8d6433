#include "economy/points/GetSkinPointVXT.h"

#include "characters/animation/AnimationTypes.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "characters/player/PlayerVXT.h"
#include "platform/content/Instantiate.h"
#include "play_flow/managers/DataManagerVXT.h"

ZOV_REGISTER_COMPONENT(GetSkinPointVXT, "GetSkinPointVXT")
    .Field("skinData", &GetSkinPointVXT::skinData)
    .Field("main", &GetSkinPointVXT::main)
    .Field("modelParent", &GetSkinPointVXT::modelParent)
    .Field("typeWatchAds", &GetSkinPointVXT::typeWatchAds)
    .Field("triggerAds", &GetSkinPointVXT::triggerAds)
    .Field("watchAds", &GetSkinPointVXT::watchAds);

void GetSkinPointVXT::Start() {
    Own(ZOVExtension::LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) { OwnSkin(id); }));
    if (!skinData || skinData->IsOwned()) {
        HideAll();
        return;
    }
    if (skinData->ModelTemplate)
        if (platform::GameObject* figure =
                platform::Instantiate(skinData->ModelTemplate, modelParent.Get())) {
            figure->transform()->SetLocalScale(platform::Vector3::One());
            if (auto* model = figure->GetComponent<CharacterModelVXT>())
                if (CharacterAnimatorVXT* animator = model->Animator())
                    animator->ChangeState(AnimationState::Locomotion);
        }
    SetupAds();
}

void GetSkinPointVXT::SetupAds() {
    typeWatchAds = RewardAdsButtons::RemoteKind(typeWatchAds);
    const bool ring = typeWatchAds == TypeWatchAds::TriggerAds;
    ActionAds(ring);
    ZOVExtension::GUI::IWorldButtonPoint* button = ring ? triggerAds.Get() : watchAds.Get();
    if (!button) return;
    button->SetOnGetSucess([self = platform::Handle<GetSkinPointVXT>(this)] {
        if (GetSkinPointVXT* point = self.Get()) point->Get();
    });
    button->SetTotal(skinData ? skinData->AdsPrice : 0);
}

void GetSkinPointVXT::ActionAds(bool ring) {
    RewardAdsButtons::ShowKind(triggerAds, watchAds, ring);
}

void GetSkinPointVXT::ActiveAndDeactiveAds(bool show) {
    RewardAdsButtons::Show(typeWatchAds == TypeWatchAds::TriggerAds ? triggerAds : watchAds, show);
}

void GetSkinPointVXT::OnPlayerEnter(PlayerVXT* player) {
    // The ring dies with its button; the handles cover this point and the player going first.
    RewardAdsButtons::StartRing(triggerAds, [self = platform::Handle<GetSkinPointVXT>(this),
                                             who = platform::Handle<PlayerVXT>(player)] {
        if (GetSkinPointVXT* point = self.Get()) point->OnRingFilled(who);
    });
}

void GetSkinPointVXT::OnPlayerExit(PlayerVXT* /*player*/) {
    RewardAdsButtons::StopRing(triggerAds);
}

void GetSkinPointVXT::OnRingFilled(platform::Handle<PlayerVXT> player) {
    RewardAdsButtons::PushBack(player.Get());
    DataManagerVXT* bank = DataManagerVXT::Ins();
    const ZOVExtension::GUI::IWorldButtonPoint* ring = triggerAds.Get();
    if (!bank || !ring || !skinData) return;
    // The ad ends frames later; the point may be gone by then.
    bank->SpendAds(skinData->AdsPrice, ring->Location(), [self = platform::Handle<GetSkinPointVXT>(this)] {
        if (GetSkinPointVXT* point = self.Get()) point->Get();
    });
}

void GetSkinPointVXT::Get() {
    ActiveAndDeactiveAds(false);
    if (skinData) skinData->Own("");
}

void GetSkinPointVXT::OwnSkin(const std::string& id) {
    if (skinData && skinData->HasSameID(id)) HideAll();
}

void GetSkinPointVXT::HideAll() {
    // A ring filling when the skin is owned elsewhere must not ask for its ads any more.
    RewardAdsButtons::StopRing(triggerAds);
    RewardAdsButtons::Show(triggerAds, false);
    RewardAdsButtons::Show(watchAds, false);
    if (platform::GameObject* m = main.Get()) m->SetActive(false);
}
