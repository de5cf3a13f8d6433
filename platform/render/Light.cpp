#include "platform/render/Light.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace platform {

Light* Light::main() {
    if (!Runtime::TryCurrent()) return nullptr;
    for (Light* l : FindObjectsOfType<Light>())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

Vector3 Light::direction() const {
    return transform()->forward();
}

}  // namespace platform
