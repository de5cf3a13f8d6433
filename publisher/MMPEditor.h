#pragma once
// Scene marker of the attribution set-up; does nothing at run time.

#include "platform/core/Component.h"

namespace API {

class MMPEditor : public platform::Component {};

}  // namespace API
