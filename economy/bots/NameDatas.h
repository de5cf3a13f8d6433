#pragma once
// The names handed to rival bots and their houses; the world manager draws one at random for each.

#include <string>
#include <vector>

#include "platform/content/ScriptableObject.h"

namespace KelBot {

class NameDatas : public platform::ScriptableObject {
  public:
    std::vector<std::string> Names;
};

}  // namespace KelBot
