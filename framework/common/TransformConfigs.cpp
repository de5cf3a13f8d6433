/*
 * Copies a pose between a Transform and this struct, using values relative to the parent, and
 * registers the three fields by name.
 */
#include "framework/common/TransformConfigs.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Transform.h"

ZOV_REGISTER_VALUE(TransformConfigs)
    .Field("Position", &TransformConfigs::Position)
    .Field("Angle", &TransformConfigs::Angle)
    .Field("Scale", &TransformConfigs::Scale);

void TransformConfigs::CopyValueFrom(const platform::Transform* transform) {
    // With no transform, the pose keeps the values it already held.
    if (!transform) return;
    Position = transform->localPosition();
    Angle = transform->localEulerAngles();
    Scale = transform->localScale();
}

void TransformConfigs::PasteValueTo(platform::Transform* transform) const {
    if (!transform) return;
    transform->SetLocalPosition(Position);
    transform->SetLocalEulerAngles(Angle);
    transform->SetLocalScale(Scale);
}
