#pragma once
// A follow point with nothing added: a plain screen element over a world object.

#include "ui_framework/follower/UIFollowPoint.h"

namespace ZOVExtension::GUI {

class BasicFP : public platform::RegisteredComponent<BasicFP, UIFollowPoint<TransformFollowerUI>> {};

}  // namespace ZOVExtension::GUI
