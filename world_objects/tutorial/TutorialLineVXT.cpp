/*
 * Keeps handles to two transforms and reads their positions again on each update, so the line
 * follows moving ends after a single SetTarget call.
 */
#include "world_objects/tutorial/TutorialLineVXT.h"

ZOV_CONTENT_REGISTRAR(TutorialLineVXT) =
    ZOVExtension::RecyclableObject::RegisterFields(
        platform::TypeRegistry::Instance().Component<TutorialLineVXT>("TutorialLineVXT"))
        .Field("line", &TutorialLineVXT::line)
        .Field("start", &TutorialLineVXT::start)
        .Field("end", &TutorialLineVXT::end);

using platform::Vector3;

void TutorialLineVXT::SetTarget(platform::Transform* from, platform::Transform* to) {
    start = from;
    end = to;
}

void TutorialLineVXT::ClearTarget() {
    start.Reset();
    end.Reset();
}

void TutorialLineVXT::Init(std::vector<Vector3> points) {
    platform::LineRenderer* l = line.Get();
    if (!l) return;
    // The vector was taken by value, so raising its points leaves a caller's copy unchanged.
    for (Vector3& p : points) p.y += kRaise;
    l->SetPositions(std::move(points));
}

void TutorialLineVXT::Update() {
    platform::LineRenderer* l = line.Get();
    if (!l) return;
    const platform::Transform* a = start.Get();
    const platform::Transform* b = end.Get();
    if (!a || !b) {
        l->SetPositionCount(0);
        return;
    }
    const Vector3 up(0.0f, kRaise, 0.0f);
    // Restores two slots after an update that set the count to 0, before indices 0 and 1 are
    // written.
    l->SetPositionCount(2);
    l->SetPosition(0, a->position() + up);
    l->SetPosition(1, b->position() + up);
}
