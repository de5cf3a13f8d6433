#pragma once
// Stand-in for the play screen's pause button until the play screen arrives: a small button in the corner
// that opens the settings popup, so the settings (and the restart behind them) can be reached in the window.

#include "platform/core/Component.h"

namespace game {

class PlayScreenStandIn : public platform::Component {
  protected:
    void Awake() override;
};

}  // namespace game
