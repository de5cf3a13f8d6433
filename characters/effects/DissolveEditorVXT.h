#pragma once
// Lists kept on a model while its dissolve materials are set up by hand; nothing in play reads them.

#include <memory>
#include <vector>

#include "characters/effects/DisolveEffectVXT.h"
#include "platform/content/TypeRegistry.h"

class DissolveEditorVXT : public platform::RegisteredComponent<DissolveEditorVXT> {
  public:
    std::vector<platform::Handle<DisolveEffectVXT>> effects;
    std::vector<std::shared_ptr<platform::Material>> defaultMaterials;
    std::vector<std::shared_ptr<platform::Material>> dissolveMaterials;
};
