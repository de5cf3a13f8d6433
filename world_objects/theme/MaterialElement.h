#pragma once
// A renderer whose materials change with day and night (isDay set: by night they take the event
// materials, and only while the remote theme flag is on) or with the seasonal theme (isDay clear, switched
// by the world's ThemeConfigEdit). One slot (SingleSlot) or every slot (AllSlots) is replaced; a slot with
// no replacement, a slot index outside the renderer or a missing single material leaves the renderer as it
// is. The renderer is written only when the look asked for differs from the one last applied, so a steady
// frame changes (and allocates) nothing.

#include <memory>
#include <optional>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "world_objects/theme/ElementBase.h"

enum class TypeSwitchMaterials { SingleSlot = 0, AllSlots = 1 };

class MaterialElement : public platform::RegisteredComponent<MaterialElement, ElementBase> {
  public:
    TypeSwitchMaterials switchMode = TypeSwitchMaterials::SingleSlot;
    int slotIndex = 0;
    std::shared_ptr<platform::Material> eventMaterialSingle;
    std::shared_ptr<platform::Material> defaultMaterialSingle;
    std::vector<std::shared_ptr<platform::Material>> eventMaterials;
    std::vector<std::shared_ptr<platform::Material>> defaultMaterials;
    platform::Handle<platform::Renderer> rend;  // its own object's renderer when unset

    // Nothing unless isDay: the default materials by day, the event ones by night.
    void SwitchDay(bool active) override;
    // Nothing when isDay: the event materials when active, the default ones when not.
    void ApplyTheme(bool active) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    // The event (true) or default (false) materials onto the renderer.
    void Apply(bool useEvent);
    std::optional<bool> applied_;
};
