#pragma once
// A component counting the activations and deactivations of its object, for tests of whatever switches
// objects on and off. Header only, on the platform layer.

#include "platform/core/Component.h"

namespace test_support {

class ActiveCounter : public platform::Component {
  public:
    int enables = 0, disables = 0;

  protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

}  // namespace test_support
