/*
 * On waking, climbs to the topmost parent and marks that object to outlive scene loads.
 */
#include "framework/common/DontDestroyTag.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace ZOVExtension {

void DontDestroyTag::Awake() {
    platform::SceneManager::DontDestroyOnLoad(transform()->root()->gameObject());
}

}  // namespace ZOVExtension
