/*
 * Plays a burst of icons that jump out from a point and fly to the target image, which pulses at
 * each arrival. Get starts a coroutine that launches all icons in one go and waits on a shared
 * count; each flight's completion lowers the count, runs stepFinish and returns the icon to the
 * pool through Arrive. flights_ lists the icons still in the air, so that OnDisable can stop and
 * recycle them.
 */
#include "ui_framework/widgets/GetPointBar.h"

#include <algorithm>

#include "framework/extensions/Vector3Extension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/UIPosition.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::UI::GetPointBar, "GetPointBar")
    .Field("target", &ZOVExtension::UI::GetPointBar::target)
    .Field("jumpPower", &ZOVExtension::UI::GetPointBar::jumpPower)
    .Field("jumpRange", &ZOVExtension::UI::GetPointBar::jumpRange)
    .Field("iconTemplate", &ZOVExtension::UI::GetPointBar::iconTemplate)
    .Field("timeIncrease", &ZOVExtension::UI::GetPointBar::timeIncrease)
    .Field("totalTimeRoot", &ZOVExtension::UI::GetPointBar::totalTimeRoot);

namespace ZOVExtension::UI {

using platform::Vector3;

void GetPointBar::Get(int quantities, const Vector3& position, std::function<void()> stepFinish,
                      std::function<void()> finish) {
    StartCoroutine(IEGet(quantities, position, std::move(stepFinish), std::move(finish)));
}

// finish runs after the last arrival. With a quantity of zero or less nothing is launched, the
// wait is skipped and finish runs at once.
platform::Routine GetPointBar::IEGet(int quantities, Vector3 position, std::function<void()> stepFinish,
                                     std::function<void()> finish) {
    auto waiting = std::make_shared<int>(quantities);
    for (int i = 0; i < quantities; ++i) Launch(i, position, waiting, stepFinish);
    // The frame keeps the count alive; the condition captures only a plain pointer, because GCC 12 destroys
    // non-trivial captures of a temporary inside co_await twice.
    const int* left = waiting.get();
    if (*left > 0) co_await platform::WaitUntil([left] { return *left <= 0; });
    if (finish) finish();
}

void GetPointBar::Launch(int index, const Vector3& position, const std::shared_ptr<int>& waiting,
                         const std::function<void()>& stepFinish) {
    platform::Image* targetImage = target.Get();
    auto* icon = PoolObjects::Ins()->Spawn<JumpIcon>(iconTemplate.Get());
    if (!icon || !targetImage) {
        // Nothing can fly: count the icon as arrived so that the burst still ends.
        if (icon) icon->Recycle();
        // Without this the count would never reach zero and the routine would wait forever.
        --*waiting;
        if (stepFinish) stepFinish();
        return;
    }
    platform::Transform* t = icon->transform();
    t->SetParent(transform(), true);
    t->SetLocalScale(Vector3::One());
    UIPosition::Set(t, position);
    if (const auto* targetRect = targetImage->GetComponent<platform::RectTransform>()) {
        // The icon takes the target's laid-out size and, below, its sprite, so it matches the
        // image it flies into.
        const platform::Rect area = targetRect->rect();
        const platform::Vector2 size{area.width, area.height};
        if (auto* rect = icon->GetComponent<platform::RectTransform>()) rect->SetSizeDelta(size);
        icon->SetSize(size);
    }
    icon->SetIcon(targetImage->sprite(), false);

    const Vector3 landing =
        Vector3Extension::GetRandomInRange(UIPosition::Get(t), jumpRange, jumpRange, 0.0f);
    // Later icons fly longer, so a burst launched together lands one by one when timeIncrease is
    // positive. With totalTimeRoot 0.5 and timeIncrease 0.1, icon 3 takes 0.8 seconds; r = 0.5
    // splits that into 0.4 for the jump and 0.4 for the move.
    const float total = totalTimeRoot + timeIncrease * static_cast<float>(index);
    const float r = platform::Random::Range(0.4f, 0.6f);
    // Read once at launch: a target that moves during the flight is not followed.
    const Vector3 end = UIPosition::Get(targetImage->transform());

    platform::Handle<GetPointBar> self(this);
    platform::Handle<JumpIcon> iconHandle(icon);
    platform::SequenceHandle seq = platform::Tween::Sequence();
    seq.Append(UIPosition::Jump(t, landing, jumpPower, r * total))
        .Append(UIPosition::Move(t, end, total - r * total))
        .SetUpdate(true);
    seq.SetLink(icon);
    // Captures handles instead of raw pointers, since the bar or the icon may be gone by then. The
    // count and stepFinish come first and do not depend on either still existing.
    seq.OnComplete([self, iconHandle, waiting, stepFinish] {
        --*waiting;
        if (stepFinish) stepFinish();
        if (GetPointBar* bar = self.Get()) bar->Arrive(iconHandle);
    });
    flights_.push_back({iconHandle, seq});
}

void GetPointBar::Arrive(const platform::Handle<JumpIcon>& icon) {
    // Drops the finished flight, and any entry whose handle is empty, so OnDisable cannot later
    // recycle an icon that is already back in the pool and perhaps in use again.
    std::erase_if(flights_, [&](const Flight& f) { return f.icon.Get() == icon.Get() || f.icon.IsNone(); });
    if (JumpIcon* i = icon.Get()) i->Recycle();
    Pulse();
}

void GetPointBar::Pulse() {
    iconSeq.Kill();
    platform::Image* image = target.Get();
    if (!image) return;
    platform::Transform* t = image->transform();
    // A killed pulse can leave the image part-way, say at 1.2. Restarting from 1 keeps quick
    // arrivals from starting at a leftover scale.
    t->SetLocalScale(Vector3::One());
    iconSeq = platform::Tween::Sequence();
    iconSeq.Append(platform::Tween::Scale(t, 1.3f, 0.1f))
        .Append(platform::Tween::Scale(t, 1.0f, 0.2f))
        .SetUpdate(true);
    iconSeq.SetLink(image);
}

void GetPointBar::OnDisable() {
    // A closed screen keeps no icon in the air: each goes back to the pool now (its routine has stopped).
    auto flights = std::move(flights_);
    flights_.clear();
    for (auto& f : flights) {
        // Stopped before recycling, or the tween could go on moving an icon that the pool has
        // handed out again.
        f.tween.Kill();
        if (JumpIcon* icon = f.icon.Get()) icon->Recycle();
    }
    iconSeq.Kill();
    // The pulse may have been cut off midway, so the scale is put back for the next time the bar
    // is shown.
    if (platform::Image* image = target.Get()) image->transform()->SetLocalScale(Vector3::One());
}

}  // namespace ZOVExtension::UI
