#pragma once
// The names handed to rival bots and their houses; the world manager draws one at random for each.

#include <string>
#include <vector>

#include "platform/content/ScriptableObject.h"
#include "play_flow/managers/IBotNameList.h"

namespace KelBot {

class NameDatas : public platform::ScriptableObject, public IBotNameList {
  public:
    std::vector<std::string> Names;
    const std::vector<std::string>& BotNames() const override { return Names; }
};

}  // namespace KelBot
