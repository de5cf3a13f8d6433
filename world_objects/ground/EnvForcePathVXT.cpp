/*
 * Turns a line of points into a sliding push. Start hooks the area's enter and exit events, which
 * maintain the player's SlideZoneCount, while Update asks the area for its staying player and
 * hands GetForce's result to the mover. The two work independently: with too short a path the
 * player still counts as sliding but gets no push.
 */
#include "world_objects/ground/EnvForcePathVXT.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

ZOV_REGISTER_COMPONENT(EnvForcePathVXT, "EnvForcePathVXT")
    .Field("force", &EnvForcePathVXT::force)
    .Field("path", &EnvForcePathVXT::path)
    .Field("area", &EnvForcePathVXT::area);

using platform::Vector3;

void EnvForcePathVXT::Start() {
    if (path.size() < 2 && !warned_) {
        warned_ = true;
        platform::Log::Warning("EnvForcePathVXT '" + gameObject()->name() +
                               "': a slide path needs two points; it pushes nothing");
    }
    PlayerTriggerAreaVXT* a = area.Get();
    if (!a) return;
    Own(a->OnPlayerEnterEvent.Subscribe([this](PlayerVXT* p) { OnEnter(p); }));
    Own(a->OnPlayerExitEvent.Subscribe([this](PlayerVXT* p) { OnExit(p); }));
}

void EnvForcePathVXT::OnEnter(PlayerVXT* player) {
    // One player is counted at a time; a second enter before the exit is ignored, so the single
    // decrement in OnExit matches the single increment here.
    if (!player || counted_) return;
    ++player->SlideZoneCount;
    counted_ = player;
}

void EnvForcePathVXT::OnExit(PlayerVXT* player) {
    PlayerVXT* p = counted_.Get();
    // An exit by a player that was not counted must not lower anything; after the reset below, a
    // repeated exit stops here too.
    if (!p || p != player) return;
    p->SlideZoneCount = std::max(p->SlideZoneCount - 1, 0);
    counted_.Reset();
}

void EnvForcePathVXT::OnDestroy() {
    // The area goes with this world: its exit would never come.
    OnExit(counted_.Get());
}

void EnvForcePathVXT::Update() {
    const PlayerTriggerAreaVXT* a = area.Get();
    PlayerVXT* player = a ? a->stayingPlayer() : nullptr;
    if (!player || path.size() < 2) return;
    if (PlayerVXT::Mover* mover = player->GetMover())
        mover->SetEnvForce(GetForce(player->transform()->position()));
}

int EnvForcePathVXT::GetClosetIndex(const Vector3& position) const {
    int best = 0;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
        const float d = (path[i] - position).SqrMagnitude();
        if (i == 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

Vector3 EnvForcePathVXT::GetForce(const Vector3& position) const {
    const int n = static_cast<int>(path.size());
    if (n < 2) return Vector3::Zero();
    // The last point starts no segment, so the index is capped: with 4 points, nearest index 3
    // becomes 2 and the push runs from point 2 to point 3.
    const int a = std::min(GetClosetIndex(position), n - 2);
    const Vector3 along = path[static_cast<size_t>(a) + 1] - path[static_cast<size_t>(a)];
    const float length = along.Magnitude();
    // Two points in the same place give no direction, and dividing by their length would give an
    // unusable vector.
    if (length <= 1e-5f) return Vector3::Zero();
    return along / length * force;
}
