#pragma once
// The retained UI model turned into a flat list of draw commands, in drawing order: canvases from the
// bottom (camera and world canvases, then overlays, each by sort order; world canvases of one order far to
// near) up, and inside a canvas its nodes
// depth first in sibling order, so later siblings draw over earlier ones (the hit-testing order of the
// event system). Positions are screen pixels from the bottom-left corner, like the UI model. World canvases
// are laid out facing the camera (see kMinWorldTextPixels), so their texts read the same from every side;
// hit-testing keeps their true place in the world (none of the game's world canvases takes taps).
//
// Pure: reads the model, changes nothing, needs no graphics API. The window's ImGui layer turns the
// commands into ImGui draw calls.

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class FigureView;

struct UiDrawCommand {
    enum class Kind { Triangles, Text, PushClip, PopClip, Figure };
    Kind kind = Kind::Triangles;
    // Triangles: vertex triples. Text and Figure: the node's corners (bottom-left, top-left, top-right,
    // bottom-right).
    std::vector<Vector2> points;
    Color color = Color::White();
    std::string text;
    float fontSize = 14.0f;  // pixels
    Rect clip;               // PushClip: the screen rectangle children are cut to
    // Figure: the view whose figure fills the corners' rectangle; valid until the model changes (this frame).
    const FigureView* figure = nullptr;
};

// A list of commands kept from frame to frame (the window's): rebuilt in place, its commands reused with
// their point lists and texts, and those past a frame's end kept for a later frame with more, so a list that
// shrinks and grows again allocates nothing once it has been as long.
class UiDrawCommands {
  public:
    const UiDrawCommand* begin() const { return commands_.data(); }
    const UiDrawCommand* end() const { return commands_.data() + count_; }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const UiDrawCommand& operator[](size_t i) const { return commands_[i]; }
    void clear() { count_ = 0; }

  private:
    friend class UiDrawList;
    std::vector<UiDrawCommand> commands_;
    size_t count_ = 0;
};

class UiDrawList {
  public:
    // A world canvas is drawn facing the camera at its projected position, sized for its distance. Its
    // texts are left out below kMinWorldTextPixels (far texts would only pile up unreadably) and held to
    // kMaxWorldTextPixels near the camera.
    static constexpr float kMinWorldTextPixels = 10.0f;
    static constexpr float kMaxWorldTextPixels = 48.0f;
    // World canvases nearer than this to the camera (along its view) are left out: they stand between the
    // camera and the player it follows (a dozen units on), as a house's name does when the camera looks out
    // of the house past it.
    static constexpr float kMinWorldCanvasDepth = 5.0f;

    static std::vector<UiDrawCommand> Build();
    // The same into a list kept from frame to frame.
    static void Build(UiDrawCommands& into);
};

}  // namespace platform
