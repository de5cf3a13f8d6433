#pragma once
// Shader property names as small ids, the way per-frame code refers to a property without comparing
// texts. An id is made the first time a name is asked for and stays the same for the whole run.

#include <string>
#include <string_view>

namespace platform {

class Shader {
  public:
    // The id of a property name (allocates only the first time a name is seen).
    static int PropertyToID(std::string_view name);
    // The name an id was made from; empty for an id that was never handed out.
    static const std::string& PropertyName(int id);
};

}  // namespace platform
