#pragma once
// An item's picture with a check mark that can pop in.

#include <memory>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/SpriteRenderer.h"
#include "play_flow/datas/ItemDataVXT.h"
#include "ui_framework/animation/SpringAnimation.h"

class ItemIconVXT : public platform::RegisteredComponent<ItemIconVXT> {
  public:
    platform::Handle<platform::SpriteRenderer> avatarRender;
    platform::Handle<platform::GameObject> check;
    platform::Handle<ZOVExtension::Animation::SpringAnimation> checkSpring;

    const std::shared_ptr<ItemDataVXT>& Data() const { return data; }
    // Stores the record and shows its picture.
    void SetData(std::shared_ptr<ItemDataVXT> record);
    void ToggleCheck(bool on);
    void CheckAnimation();
    // The spring, and the mark shown.
    void Check();

  private:
    std::shared_ptr<ItemDataVXT> data;
};
