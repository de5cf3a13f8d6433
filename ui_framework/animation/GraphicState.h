#pragma once

namespace ZOVExtension::Animation {

// The two states of every screen animation.
enum class GraphicState { Visible = 0, Hidden = 1 };

}  // namespace ZOVExtension::Animation
