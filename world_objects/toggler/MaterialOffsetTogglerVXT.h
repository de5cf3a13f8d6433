#pragma once
// Starts a scrolling-texture animation when open (when closed with reverse) and stops it otherwise.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "ui_framework/animation/MaterialOffsetAnim.h"
#include "world_objects/toggler/BaseToggler.h"

class MaterialOffsetTogglerVXT : public platform::RegisteredComponent<MaterialOffsetTogglerVXT, BaseToggler> {
  public:
    platform::Handle<ZOVExtension::Animation::MaterialOffsetAnim> anim;
    bool reverse = false;

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
