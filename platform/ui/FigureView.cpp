#include "platform/ui/FigureView.h"

namespace platform {

Matrix4x4 FigureView::WorldToFigure() const {
    const Transform* root = figure.Get();
    return root ? root->worldToLocalMatrix() : Matrix4x4::Identity();
}

Matrix4x4 FigureView::FigureToView() const {
    return Matrix4x4::LookAt(cameraPosition, lookAt).Inverse();
}

Matrix4x4 FigureView::Projection(float aspect) const {
    return Matrix4x4::Perspective(fieldOfView, aspect > 0.0f ? aspect : 1.0f, nearClipPlane, farClipPlane);
}

}  // namespace platform
