/*
 * Offers a skin's figure for watched ads and withdraws the offer as soon as the skin is owned.
 * Start listens for ownership first, then either hides everything or builds the figure and leaves
 * the buttons to SetupAds, whose button calls Get once the ads are paid. Every withdrawal ends in
 * HideAll, reached from Start or from the ownership event.
 */
#include "economy/points/GetSkinPointVXT.h"

#include "characters/animation/AnimationTypes.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "platform/content/Instantiate.h"

ZOV_REGISTER_COMPONENT(GetSkinPointVXT, "GetSkinPointVXT")
    .Field("skinData", &GetSkinPointVXT::skinData)
    .Field("main", &GetSkinPointVXT::main)
    .Field("modelParent", &GetSkinPointVXT::modelParent)
    .Field("typeWatchAds", &GetSkinPointVXT::typeWatchAds)
    .Field("triggerAds", &GetSkinPointVXT::triggerAds)
    .Field("watchAds", &GetSkinPointVXT::watchAds);

void GetSkinPointVXT::Start() {
    Own(ZOVExtension::LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) { OwnSkin(id); }));
    // A point without a skin record is treated like one whose skin is owned: it offers nothing.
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

std::optional<int> GetSkinPointVXT::AdsPrice() const {
    if (!skinData) return std::nullopt;
    return skinData->AdsPrice;
}

void GetSkinPointVXT::ActionAds(bool ring) {
    RewardAdsButtons::ShowKind(triggerAds, watchAds, ring);
}

void GetSkinPointVXT::Get() {
    // Only the button of the current kind goes here; the point itself is hidden by OwnSkin when
    // the ownership event brings this skin's id.
    ActiveAndDeactiveAds(false);
    if (skinData) skinData->Own("");
}

void GetSkinPointVXT::OwnSkin(const std::string& id) {
    if (skinData && skinData->HasSameID(id)) HideAll();
}

void GetSkinPointVXT::HideAll() {
    // A ring filling when the skin is owned elsewhere must not ask for its ads any more.
    RewardAdsButtons::StopRing(triggerAds);
    // Hiding has to follow StopRing, which ignores a ring that is already hidden. Both buttons are
    // hidden because Start can get here before SetupAds has settled the kind.
    RewardAdsButtons::Show(triggerAds, false);
    RewardAdsButtons::Show(watchAds, false);
    if (platform::GameObject* m = main.Get()) m->SetActive(false);
}
