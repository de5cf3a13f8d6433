// Cost of the camera every frame: the brain choosing and posing the live virtual camera (framing, wall
// check against a few colliders, noise), the rotator turning under a drag, and the same during a blend.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "characters/camera/RotatorVXT.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

namespace {

using platform::GameObject;

// The first scene's rig: main camera with brain, a controller over two virtual cameras, a rotator on a
// follow point, and a few walls around it.
struct Rig {
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
    RotatorVXT* rotator = nullptr;
    VirtualCameraControllerVXT* controller = nullptr;

    Rig() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<platform::Camera>();
        cam->AddComponent<platform::CameraBrain>();
        for (int i = 0; i < 8; ++i) {
            GameObject* wall = GameObject::Create("Wall");
            wall->transform()->SetPosition({float(i % 4) * 6.0f - 9.0f, 1.0f, float(i / 4) * 12.0f - 6.0f});
            wall->AddComponent<platform::BoxCollider>()->size = {2, 2, 2};
        }
        GameObject* root = GameObject::Create("Camera Controller");
        std::vector<platform::Handle<platform::VirtualCamera>> cameras;
        for (int i = 0; i < 2; ++i) {
            GameObject* go = GameObject::Create("Virtual Camera");
            go->transform()->SetParent(root->transform());
            cameras.emplace_back(go->AddComponent<platform::VirtualCamera>());
            go->AddComponent<platform::CameraFollow>();
            go->AddComponent<platform::CameraNoise>()->amplitudeGain = 1.0f;
            go->AddComponent<platform::CameraCollider>();
        }
        rt.BeginBatch();
        controller = root->AddComponent<VirtualCameraControllerVXT>();
        controller->cameras = cameras;
        controller->baseDistance = 9.0f;
        controller->minFOV = 50.0f;
        controller->maxFOV = 70.0f;
        rt.EndBatch();
        platform::Transform* point = GameObject::Create("Follow Point")->transform();
        point->SetPosition({0, 1.2f, 0});
        rotator = GameObject::Create("Rotator")->AddComponent<RotatorVXT>();
        rotator->followPoint = point;
        rt.Run(2);
    }
    void Frame() {
        rotator->UpdateInput({3.0f, 0.5f});
        rotator->UpdateRotation();
        rt.Step();
    }
};

void BM_CameraRigFrame(benchmark::State& state) {
    Rig rig;
    const bench::AllocationScope counted;
    for (auto _ : state) rig.Frame();
    bench::ReportAllocations(state, counted);
}
BENCHMARK(BM_CameraRigFrame);

void BM_CameraRigFrameWhileBlending(benchmark::State& state) {
    Rig rig;
    int frame = 0;
    const bench::AllocationScope counted;
    for (auto _ : state) {
        // A new blend every 20 frames keeps the brain posing both cameras.
        if (++frame % 20 == 0) rig.rotator->Refocus(true);
        rig.Frame();
    }
    bench::ReportAllocations(state, counted);
}
BENCHMARK(BM_CameraRigFrameWhileBlending);

// The bare frame loop, to read the rig's share off the two above.
void BM_EmptyFrame(benchmark::State& state) {
    platform::Runtime rt(std::make_unique<platform::ManualClock>(1.0 / 60.0));
    rt.Step();
    const bench::AllocationScope counted;
    for (auto _ : state) rt.Step();
    bench::ReportAllocations(state, counted);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
