/*
 * Update polls the day phase for day elements and ApplyTheme serves the theme ones; both end in
 * Apply, which swaps the materials. The isDay checks keep each kind deaf to the other's calls.
 */
#include "world_objects/theme/MaterialElement.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(MaterialElement, "MaterialElement")
    .Field("isDay", &MaterialElement::isDay)
    .Field("switchMode", &MaterialElement::switchMode)
    .Field("slotIndex", &MaterialElement::slotIndex)
    .Field("eventMaterialSingle", &MaterialElement::eventMaterialSingle)
    .Field("defaultMaterialSingle", &MaterialElement::defaultMaterialSingle)
    .Field("eventMaterials", &MaterialElement::eventMaterials)
    .Field("defaultMaterials", &MaterialElement::defaultMaterials)
    .Field("rend", &MaterialElement::rend);

using platform::Material;

void MaterialElement::Awake() {
    if (!rend) rend = GetComponent<platform::Renderer>();
}

void MaterialElement::Update() {
    bool day = true;
    // While the theme flag is off nothing is applied, so the renderer keeps the look it last had.
    if (ThemeFlag() && isDay && DayPhase(day)) SwitchDay(day);
}

void MaterialElement::SwitchDay(bool active) {
    // Inverted because the event materials are the night look: day gives Apply(false).
    if (isDay) Apply(!active);
}

void MaterialElement::ApplyTheme(bool active) {
    if (!isDay) Apply(active);
}

void MaterialElement::Apply(bool useEvent) {
    platform::Renderer* r = rend.Get();
    // An empty applied_ equals neither value, so the first call with a live renderer always goes
    // through.
    if (!r || applied_ == useEvent) return;
    applied_ = useEvent;
    std::vector<std::shared_ptr<Material>> slots = r->sharedMaterials();
    if (switchMode == TypeSwitchMaterials::SingleSlot) {
        if (slotIndex >= 0 && static_cast<size_t>(slotIndex) < slots.size() && eventMaterialSingle &&
            defaultMaterialSingle)
            slots[static_cast<size_t>(slotIndex)] = useEvent ? eventMaterialSingle : defaultMaterialSingle;
    } else {
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::shared_ptr<Material> event = i < eventMaterials.size() ? eventMaterials[i] : nullptr;
            const std::shared_ptr<Material> normal =
                i < defaultMaterials.size() ? defaultMaterials[i] : nullptr;
            // A slot with only a default material gets it in both looks, and one with no default
            // is left alone: with three slots and two defaults, slot 2 never changes.
            if (event && normal)
                slots[i] = useEvent ? event : normal;
            else if (normal)
                slots[i] = normal;
        }
    }
    r->SetSharedMaterials(std::move(slots));
}
