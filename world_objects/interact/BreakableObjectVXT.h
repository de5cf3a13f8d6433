#pragma once
// Something that shatters (a crate's body): Break hides it with a pooled effect and a sound; SetBreak only
// hides it.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class BreakableObjectVXT : public platform::RegisteredComponent<BreakableObjectVXT> {
  public:
    std::shared_ptr<platform::Prefab> effect;
    std::shared_ptr<platform::AudioClip> breakSound;
    platform::Handle<platform::Transform> effectPoint;  // none: the object's own position

    void Break();
    void SetBreak();
};
