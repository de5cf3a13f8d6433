/*
 * Finds the scene's light by visiting Light objects until one is active and enabled, and takes its
 * direction from the object's transform.
 */
#include "platform/render/Light.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace platform {

Light* Light::main() {
    if (!Runtime::TryCurrent()) return nullptr;
    Light* found = nullptr;
    VisitObjectsOfType<Light>([&](Light* l) {
        if (l->isActiveAndEnabled()) found = l;
        return found == nullptr;
    });
    return found;
}

Vector3 Light::direction() const {
    return transform()->forward();
}

}  // namespace platform
