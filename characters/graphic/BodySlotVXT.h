#pragma once
// A body part of a model that takes the look of a body record: its dissolve effects get the record's
// materials, and its outfit objects hide while the record says so.

#include <memory>
#include <vector>

#include "characters/effects/DisolveEffectVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "play_flow/datas/BodyDataVXT.h"

class BodySlotVXT : public platform::RegisteredComponent<BodySlotVXT> {
  public:
    std::vector<platform::Handle<DisolveEffectVXT>> effects;
    std::vector<platform::Handle<platform::GameObject>> outfits;

    void SetBody(const std::shared_ptr<BodyDataVXT>& bodyData);
};
