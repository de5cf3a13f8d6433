#pragma once
// A pooled guide line drawn in the world from one transform to another, both ends raised by 0.2. It lives
// below the economy because the economy's guides and the rival bots aim it. While either end is missing
// (cleared or destroyed) the line has no points and disappears.

#include <vector>

#include "framework/pool/RecyclableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"

class TutorialLineVXT
    : public platform::RegisteredComponent<TutorialLineVXT, ZOVExtension::RecyclableObject> {
  public:
    static constexpr float kRaise = 0.2f;

    platform::Handle<platform::LineRenderer> line;
    platform::Handle<platform::Transform> start;
    platform::Handle<platform::Transform> end;

    void SetTarget(platform::Transform* from, platform::Transform* to);
    void ClearTarget();
    // A fixed polyline: every point raised by 0.2.
    void Init(std::vector<platform::Vector3> points);

  protected:
    void Update() override;
};
