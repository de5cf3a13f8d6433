#pragma once
// The missed-worker offer: a conveyor worker that reaches the belt's end unbought is offered for a rewarded
// ad when it is at or just above the player's progress, at most once per wait. Every refusal makes the next
// wait longer; an accepted offer leaves it as it is.
//
// Lifetime: a scene singleton of the persistent first scene; the refusals and the grown wait last as long
// as it does (one run of the game).

#include <memory>

#include "economy/datas/WorkerDataVXT.h"
#include "framework/common/FixedCooldownTimer.h"
#include "framework/common/Singleton.h"
#include "platform/content/TypeRegistry.h"

class WorkerUtilities
    : public platform::RegisteredComponent<WorkerUtilities, ZOVExtension::Singleton<WorkerUtilities>> {
  public:
    static constexpr char kMissedScreen[] = "GetMissingGUI";

    // Scene values: the first wait, seconds of game time; what each refusal adds to it, seconds; how far
    // above the highest bought worker's Index a missed worker may be.
    float baseTime = 60.0f;
    float increaseTime = 30.0f;
    int maxGap = 2;

    // The wait between two offers (its delay grows with the refusals), and the refusals so far.
    ZOVExtension::FixedCooldownTimer timer;
    int rejectCount = 0;

    // Called by a conveyor worker that reached the belt's end unbought, with its record. Nothing while the
    // wait runs (a check once it is over starts the next wait, offered or not); otherwise the popup opens
    // when the rule allows.
    void CheckShowMissWorker(const std::shared_ptr<WorkerDataVXT>& data);
    // The rule: with h the highest bought Index, offered when h - k < index <= h + maxGap, where k is 1 from
    // h 10 on (the highest bought itself is offered too), else 0.
    static bool IsOffered(int highestIndex, int index, int maxGap);
    // The popup's outcome: a refusal lengthens the wait to baseTime + increaseTime x refusals; the wait
    // starts again either way.
    void OnFinish(bool completed);

  protected:
    void Start() override;
};
