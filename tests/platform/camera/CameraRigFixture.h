#pragma once
// A main camera with its brain and helpers that make virtual cameras following a target.

#include <string>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {

class CameraRigTest : public RuntimeTest {
  protected:
    CameraRigTest() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // A target at `position` looking along `euler`.
    static Transform* Target(const std::string& name, Vector3 position, Vector3 euler = {}) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPositionAndRotation(position, Quaternion::Euler(euler));
        return t;
    }
    // A virtual camera `distance` behind target, with a noise component at gain 0.
    static VirtualCamera* Virtual(const std::string& name, Transform* target, float distance,
                                  float fov = 60.0f, int priority = 10) {
        GameObject* go = GameObject::Create(name);
        auto* vcam = go->AddComponent<VirtualCamera>();
        vcam->follow = target;
        vcam->lookAt = target;
        vcam->fieldOfView = fov;
        vcam->priority = priority;
        go->AddComponent<CameraFollow>()->cameraDistance = distance;
        go->AddComponent<CameraNoise>();
        return vcam;
    }
    Vector3 CameraPosition() const { return camera->transform()->position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace platform::testing
