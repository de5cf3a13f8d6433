#pragma once
// Scene singleton holding the folder for screenshots; it has no behaviour in the running game.

#include <string>

#include "framework/common/Singleton.h"

namespace ZOVExtension {

class TakeScreenShot : public Singleton<TakeScreenShot> {
  public:
    std::string path = "D:/Screenshots";
};

}  // namespace ZOVExtension
