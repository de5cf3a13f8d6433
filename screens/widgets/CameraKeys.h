#pragma once
// Turning the camera from a desktop keyboard and mouse, as a drag on the touch panel does: Z and X turn it
// left and right, and moving the mouse with its right button held turns it by the movement (anywhere on
// the screen, so the on-screen joystick's half too). Each frame's turn goes out as the panel's drag of the
// frame, so the player's sensitivity setting and the side-view lock apply to it alike.
//
// (Q is the "Down" action and E the "Up" action and the world buttons' key, so the turn keys are Z and X.)

#include "platform/content/TypeRegistry.h"
#include "platform/math/Vector2.h"

class CameraKeys : public platform::RegisteredComponent<CameraKeys> {
  public:
    // Pixels of drag per second of game time that a held turn key stands for.
    float keyTurnSpeed = 480.0f;

    // The drag this frame's keys and mouse stand for (zero when nothing turns).
    platform::Vector2 FrameTurn() const;

  protected:
    void Update() override;
};
