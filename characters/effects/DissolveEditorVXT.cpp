/*
 * Registers the three lists as named fields; it adds no behaviour of its own.
 */
#include "characters/effects/DissolveEditorVXT.h"

ZOV_REGISTER_COMPONENT(DissolveEditorVXT, "DissolveEditorVXT")
    .Field("effects", &DissolveEditorVXT::effects)
    .Field("defaultMaterials", &DissolveEditorVXT::defaultMaterials)
    .Field("dissolveMaterials", &DissolveEditorVXT::dissolveMaterials);
