#pragma once
// Holds the settings of a level-of-detail edit done while authoring; the built game does nothing with it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class LODEdit : public platform::Component {
  public:
    // The object carrying the level-of-detail group.
    platform::Handle<platform::GameObject> lod;
    std::string levelName = "lod_level";
};
