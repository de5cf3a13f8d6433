/*
 * Shows an item record's picture and a check mark, which Check turns on together with its spring
 * animation.
 */
#include "characters/items/ItemIconVXT.h"

#include <utility>

ZOV_REGISTER_COMPONENT(ItemIconVXT, "ItemIconVXT")
    .Field("avatarRender", &ItemIconVXT::avatarRender)
    .Field("check", &ItemIconVXT::check)
    .Field("checkSpring", &ItemIconVXT::checkSpring);

// A null record clears the picture.
void ItemIconVXT::SetData(std::shared_ptr<ItemDataVXT> record) {
    data = std::move(record);
    if (platform::SpriteRenderer* r = avatarRender.Get()) r->SetSprite(data ? data->Avatar : nullptr);
}

// Changes the mark alone, without playing the spring.
void ItemIconVXT::ToggleCheck(bool on) {
    if (platform::GameObject* c = check.Get()) c->SetActive(on);
}

void ItemIconVXT::CheckAnimation() {
    if (auto* spring = checkSpring.Get()) spring->Play(nullptr);
}

void ItemIconVXT::Check() {
    CheckAnimation();
    ToggleCheck(true);
}
