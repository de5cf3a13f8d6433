#pragma once
// The lucky-box button over a slot (open the box, or skip its wait); its look is in its template.

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/FollowTransformButtonVXT.h"

class RandomButtonVXT : public platform::RegisteredComponent<RandomButtonVXT, FollowTransformButtonVXT> {};
