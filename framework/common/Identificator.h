#pragma once
// A scene object's stable identity, assigned while authoring.

#include <string>

#include "platform/core/Component.h"

namespace ZOVExtension {

class Identificator : public platform::Component {
  public:
    std::string UniqueID;

    // A new random identifier: 32 lower-case hexadecimal digits, no hyphens. An authoring operation; the
    // game never calls it.
    void ResetID();
};

}  // namespace ZOVExtension
