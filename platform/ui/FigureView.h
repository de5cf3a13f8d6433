#pragma once
// A rectangle of the UI that shows a figure: the renderers at and below `figure` (an object that belongs to
// this view, usually a child of the same screen) are drawn into the node's rectangle as a camera placed in
// the figure's own space sees them. The rectangle draws in the UI's order: over what the UI drew before the
// node (its own image included) and under the node's children and later siblings. The world's drawing never
// shows a view's figure, whether the view is shown or not.
//
// The figure moves on whatever clock its animators and tweens use: inside a paused screen, put them on real
// time. Headless, the rectangle is a draw command (UiDrawList) and the figure's triangles can be built
// (SceneDrawList::BuildFigure); in the window the GL renderer draws them into a texture that the UI layer
// puts into the rectangle.
//
//   {"type": "FigureView", "fields": {"figure": {"ref": 12}, "cameraPosition": [0, 1, 3.5],
//                                     "lookAt": [0, 0.9, 0], "fieldOfView": 30}}

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace platform {

class FigureView final : public Component {
  public:
    FigureView();
    ~FigureView() override;
    FigureView(const FigureView&) = delete;
    FigureView& operator=(const FigureView&) = delete;

    // Every view that exists, whatever its state, in creation order: the world's drawing finds the figures
    // to leave out here rather than searching the scene each frame.
    static const std::vector<const FigureView*>& All();

    Handle<Transform> figure;
    // The camera, in the figure's own space (the figure's place in the scene does not matter).
    Vector3 cameraPosition{0.0f, 1.0f, 3.5f};
    Vector3 lookAt{0.0f, 0.9f, 0.0f};
    float fieldOfView = 30.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 100.0f;

    // From world space into the figure's own space (identity without a figure).
    Matrix4x4 WorldToFigure() const;
    // From the figure's space into the camera's view space, and the view's projection for a rectangle of
    // this width / height.
    Matrix4x4 FigureToView() const;
    Matrix4x4 Projection(float aspect) const;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::FigureView);
