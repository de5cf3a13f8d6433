/*
 * Turns three boss events into a bar that eases towards a target. The events only set the target
 * hp, except that Show also fills the image at once; Update then moves the image's fill part of
 * the way each frame. The current fill lives in the image itself, so no second copy has to be kept
 * in step.
 */
#include "screens/play/BossHPBarVXT.h"

#include "hostile_bots/boss/BossVXT.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

ZOV_REGISTER_COMPONENT(BossHPBarVXT, "BossHPBarVXT")
    .Field("nameText", &BossHPBarVXT::nameText)
    .Field("progressImage", &BossHPBarVXT::progressImage)
    .Field("updateSpeed", &BossHPBarVXT::updateSpeed)
    .Field("anim", &BossHPBarVXT::anim);

using ZOVExtension::Animation::GraphicState;

void BossHPBarVXT::Start() {
    if (auto* a = anim.Get()) a->SetState(GraphicState::Hidden);
    Own(BossVXT::OnStartAttack.Subscribe([this](const std::string& name) { Show(name); }));
    Own(BossVXT::OnEndAttack.Subscribe([this] { Close(); }));
    Own(BossVXT::OnUpdateHP.Subscribe([this](int current, int total) { UpdateHP(current, total); }));
}

void BossHPBarVXT::Show(const std::string& bossName) {
    if (auto* a = anim.Get()) a->PlayAnimation(GraphicState::Visible, nullptr);
    if (platform::Text* text = nameText.Get()) text->SetText(bossName);
    hp = 1.0f;
    if (platform::Image* image = progressImage.Get()) image->SetFillAmount(1.0f);
}

void BossHPBarVXT::Close() {
    if (auto* a = anim.Get()) a->PlayAnimation(GraphicState::Hidden, nullptr);
}

void BossHPBarVXT::UpdateHP(int current, int total) {
    hp = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f;
}

void BossHPBarVXT::Update() {
    platform::Image* image = progressImage.Get();
    if (!image) return;
    const float fill = image->fillAmount();
    // With updateSpeed 5 and a frame of 0.02 s the factor is 0.1, so a fill of 1 heading for 0.5
    // becomes 0.95. The clamp makes frames of 0.2 s or longer land on the target instead of
    // overshooting it.
    image->SetFillAmount(fill +
                         (hp - fill) * platform::Mathf::Clamp01(updateSpeed * platform::Time::deltaTime()));
}
