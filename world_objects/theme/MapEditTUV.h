#pragma once
// A list of a map's mesh renderers kept for editing the map; it does nothing by itself.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/MeshRenderer.h"

class MapEditTUV : public platform::RegisteredComponent<MapEditTUV> {
  public:
    std::vector<platform::Handle<platform::MeshRenderer>> renderers;
};
