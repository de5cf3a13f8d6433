#pragma once
// Keeps the root of its object (and everything under it) across scene loads.

#include "platform/core/Component.h"

namespace ZOVExtension {

class DontDestroyTag : public platform::Component {
  protected:
    void Awake() override;
};

}  // namespace ZOVExtension
