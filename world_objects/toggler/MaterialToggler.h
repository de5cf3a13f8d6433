/*
 * Declares a toggler that holds two material lists and a handle to the renderer that shows one of
 * them; the switch is immediate.
 */
#pragma once
// Swaps a renderer's material array: onMaterial when open, offMaterial when closed.

#include <memory>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "world_objects/toggler/BaseToggler.h"

class MaterialToggler : public platform::RegisteredComponent<MaterialToggler, BaseToggler> {
  public:
    platform::Handle<platform::Renderer> _renderer;
    // The shared pointers keep both sets alive whichever one is showing, so either can be put
    // back.
    std::vector<std::shared_ptr<platform::Material>> offMaterial;
    std::vector<std::shared_ptr<platform::Material>> onMaterial;

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
