/*
 * Keeps a list of the existing figure views, joined in the constructor and left in the destructor,
 * and derives each view's matrices from its current fields on request.
 */
#include "platform/ui/FigureView.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<const FigureView*>& Views() {
    // Never freed: a view destroyed while statics are torn down still finds the list.
    static auto* views = new std::vector<const FigureView*>();
    return *views;
}

}  // namespace

FigureView::FigureView() {
    Views().push_back(this);
}

FigureView::~FigureView() {
    auto& views = Views();
    // Closes the gap without reordering, which keeps the list in creation order.
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

const std::vector<const FigureView*>& FigureView::All() {
    return Views();
}

Matrix4x4 FigureView::WorldToFigure() const {
    const Transform* root = figure.Get();
    return root ? root->worldToLocalMatrix() : Matrix4x4::Identity();
}

Matrix4x4 FigureView::FigureToView() const {
    return Matrix4x4::LookAt(cameraPosition, lookAt).Inverse();
}

Matrix4x4 FigureView::Projection(float aspect) const {
    // A rectangle without a positive aspect is projected as a square.
    return Matrix4x4::Perspective(fieldOfView, aspect > 0.0f ? aspect : 1.0f, nearClipPlane, farClipPlane);
}

}  // namespace platform
