#pragma once
// The positions of a line renderer as a new container, in order (in the line's own space setting).

#include <vector>

#include "platform/math/Vector3.h"

namespace platform {
class LineRenderer;
}

namespace ZOVExtension {

class LineRendererExtension {
  public:
    static std::vector<platform::Vector3> GetPoints(const platform::LineRenderer* line);
    static std::vector<platform::Vector3> ListPosition(const platform::LineRenderer* line);
};

}  // namespace ZOVExtension
