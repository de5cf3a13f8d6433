#pragma once
// The stored fields of the UI kit's controls, for types that derive from them (a press-scale button, a
// nested scroll view): registering a derived type with these keeps its content form the same as the base's.

#include "platform/content/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

template <class T>
TypeBuilder<T> ButtonFields(TypeBuilder<T> builder) {
    return builder.Field("interactable", &Button::interactable)
        .Field("transition", &Button::transition)
        .Field("targetGraphic", &Button::targetGraphic);
}

template <class T>
TypeBuilder<T> ScrollRectFields(TypeBuilder<T> builder) {
    return builder.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("clamped", &ScrollRect::clamped)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace platform
