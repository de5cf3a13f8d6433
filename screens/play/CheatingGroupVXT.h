#pragma once
// The tester panel: shown only while the ads manager's developer test switch is on.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

class CheatingGroupVXT : public platform::RegisteredComponent<CheatingGroupVXT> {
  public:
    platform::Handle<platform::Button> goButton;  // does nothing yet

  protected:
    void Start() override;
};
