/*
 * Hands the renderer one of two material lists according to the state, then reports in the same
 * call.
 */
#include "world_objects/toggler/MaterialToggler.h"

ZOV_REGISTER_COMPONENT(MaterialToggler, "MaterialToggler")
    .Field("_renderer", &MaterialToggler::_renderer)
    .Field("offMaterial", &MaterialToggler::offMaterial)
    .Field("onMaterial", &MaterialToggler::onMaterial);

void MaterialToggler::SetState(bool isOpen) {
    // Without a renderer nothing is swapped, yet Open and Close still report.
    if (platform::Renderer* r = _renderer.Get()) r->SetSharedMaterials(isOpen ? onMaterial : offMaterial);
}

void MaterialToggler::Open(std::function<void()> finish) {
    SetState(true);
    Report(finish);
}

void MaterialToggler::Close(std::function<void()> finish) {
    SetState(false);
    Report(finish);
}
