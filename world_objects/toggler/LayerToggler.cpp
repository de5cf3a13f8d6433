/*
 * Picks one of two layer numbers for this object and reports at once, as a layer change takes no
 * time.
 */
#include "world_objects/toggler/LayerToggler.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(LayerToggler, "LayerToggler")
    .Field("offLayer", &LayerToggler::offLayer)
    .Field("onLayer", &LayerToggler::onLayer);

void LayerToggler::SetState(bool isOpen) {
    gameObject()->SetLayer(isOpen ? onLayer : offLayer);
}

void LayerToggler::Open(std::function<void()> finish) {
    // The layer is set before the report, so finish already sees it.
    SetState(true);
    Report(finish);
}

void LayerToggler::Close(std::function<void()> finish) {
    SetState(false);
    Report(finish);
}
