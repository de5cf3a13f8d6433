#pragma once
// A slide: while the player stays in `area` its mover's environment force is replaced, every frame, by the
// push along the path segment that starts at the path point nearest to the player (the last segment past
// the last point), `force` units/s. Entering the area raises the player's SlideZoneCount and leaving it
// lowers it (no jumping, no forward or backward input, facing along the push while above 0).
//
// A path of fewer than two points pushes nothing (logged once). The area's events are followed from the
// slide's first frame; a slide destroyed while the player is on it (its world unloaded) takes its count
// back, so the player is never left sliding.

#include <vector>

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

class EnvForcePathVXT : public platform::RegisteredComponent<EnvForcePathVXT> {
  public:
    float force = 0.0f;                   // units/s
    std::vector<platform::Vector3> path;  // world points, at least two
    platform::Handle<PlayerTriggerAreaVXT> area;

    // The index of the path point nearest to the position; ties keep the first. 0 for an empty path.
    int GetClosetIndex(const platform::Vector3& position) const;
    // The push at the position; zero for a path of fewer than two points.
    platform::Vector3 GetForce(const platform::Vector3& position) const;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnEnter(PlayerVXT* player);
    void OnExit(PlayerVXT* player);
    // The player whose SlideZoneCount this slide has raised and not yet lowered.
    platform::Handle<PlayerVXT> counted_;
    bool warned_ = false;
};
