/*
 * Creates tweens by filling a TweenState with closures and handing it to the manager. For the
 * rotation, jump, path and shake tweens, setup records the start values, distance reports the size
 * of the change, and apply writes the transform for an eased progress u and a cycle number. The
 * closures of one tween share a Values block, which setup fills and apply reads, so setup has to
 * run first. Simple value tweens pass a getter and a setter to ValueTween instead. The static
 * calls at the end forward to the manager and report zero or false when there is none.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

namespace platform {

namespace detail {

// The builders call this last, because moving the pointer in gives up their own reference to the
// state.
TweenHandle Register(std::shared_ptr<TweenState> state) {
    return TweenManager::Get().Add(std::move(state));
}

// A negative duration becomes 0. A null target leaves the state tied to no object, as delayed
// calls and sequences need.
std::shared_ptr<TweenState> NewState(const Object* target, float duration) {
    auto s = MakePooledShared<TweenState>();
    s->duration = std::max(0.0f, duration);
    if (target) {
        s->targets.emplace_back(target);
        s->target = Handle<Object>(target);
    }
    return s;
}

}  // namespace detail

namespace {

using detail::NewState;
using detail::ValueTween;

// Each write reads the current position again and replaces one component (axis 0 is x, 1 is y, 2
// is z), so tweens on different axes of one transform can run together without undoing each other.
TweenHandle AxisMove(Transform* t, int axis, float to, float duration, bool local) {
    Handle<Transform> h(t);
    auto get = [h, axis, local] {
        const Vector3 p = local ? h->localPosition() : h->position();
        return p[axis];
    };
    auto set = [h, axis, local](float v) {
        Vector3 p = local ? h->localPosition() : h->position();
        p[axis] = v;
        if (local)
            h->SetLocalPosition(p);
        else
            h->SetPosition(p);
    };
    return ValueTween<float>(NewState(t, duration), get, set, to);
}

// Works in Euler degrees. The modes differ in how setup derives delta and in how apply combines it
// with the start rotation.
TweenHandle EulerRotate(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local) {
    Handle<Transform> h(t);
    auto s = NewState(t, duration);
    struct Values {
        Quaternion startQ;
        Vector3 startE;
        Vector3 delta;
    };
    auto v = MakePooledShared<Values>();
    // The closures are stored inside the state, so capturing a shared pointer to it would form a
    // cycle that is never freed. The raw pointer avoids that, and is valid while the state that
    // owns the closures lives.
    detail::TweenState* raw = s.get();
    s->setup = [h, v, euler, mode, local, raw] {
        v->startQ = local ? h->localRotation() : h->rotation();
        v->startE = v->startQ.EulerAngles();
        Vector3 target = euler;
        // The relative flag is read when setup runs, so a value set after the tween was created
        // still counts. The axis-add modes ignore it because their angles are already an offset.
        if (raw->relative && (mode == RotateMode::Fast || mode == RotateMode::FastBeyond360))
            target = v->startE + euler;
        switch (mode) {
            case RotateMode::Fast: {
                // Passing the target through a quaternion brings its angles into the same form as
                // startE. Each axis then takes its short way round: from 350 to 10 degrees the
                // change is +20, not -340.
                const Vector3 goal = Quaternion::Euler(target).EulerAngles();
                v->delta = {Mathf::DeltaAngle(v->startE.x, goal.x), Mathf::DeltaAngle(v->startE.y, goal.y),
                            Mathf::DeltaAngle(v->startE.z, goal.z)};
                break;
            }
            case RotateMode::FastBeyond360:
                // The plain difference keeps full turns: from 0 to 720 the transform spins twice.
                v->delta = target - v->startE;
                break;
            case RotateMode::LocalAxisAdd:
            case RotateMode::WorldAxisAdd:
                v->delta = euler;
                break;
        }
    };
    s->distance = [v] {
        // The largest change on a single axis, in degrees: a delta of (90, 0, 30) gives 90.
        return std::max({std::fabs(v->delta.x), std::fabs(v->delta.y), std::fabs(v->delta.z)});
    };
    s->apply = [h, v, mode, local](float u, int cycle) {
        // Each cycle adds one whole delta: u = 0.5 in cycle 2 is 2.5 times delta. With cycle 0
        // this is plain progress.
        const float k = u + float(cycle);
        Quaternion q;
        // The side of the multiplication picks the axes. On the right, the turn is about the start
        // rotation's own axes; on the left, about the axes of the space the start was read in,
        // which for a local tween is the parent's.
        if (mode == RotateMode::LocalAxisAdd)
            q = v->startQ * Quaternion::Euler(v->delta * k);
        else if (mode == RotateMode::WorldAxisAdd)
            q = Quaternion::Euler(v->delta * k) * v->startQ;
        else
            q = Quaternion::Euler(v->startE + v->delta * k);
        if (local)
            h->SetLocalRotation(q);
        else
            h->SetRotation(q);
    };
    return detail::Register(std::move(s));
}

// Turns about one fixed axis from start to goal, so the path is a single arc, unlike the per-axis
// Euler version.
TweenHandle QuaternionRotate(Transform* t, Quaternion to, float duration, bool local) {
    Handle<Transform> h(t);
    auto s = NewState(t, duration);
    struct Values {
        Quaternion start;
        float angle = 0.0f;
        Vector3 axis = Vector3::Up();
    };
    auto v = MakePooledShared<Values>();
    detail::TweenState* raw = s.get();
    s->setup = [h, v, to, local, raw] {
        v->start = local ? h->localRotation() : h->rotation();
        const Quaternion goal = raw->relative ? v->start * to : to;
        // The turn is expressed in the start rotation's own frame, which is why apply multiplies
        // it on the right of start.
        Quaternion delta = Quaternion::Inverse(v->start) * goal;
        // A quaternion and its negation are the same orientation, but a negative w describes a
        // turn of more than 180 degrees. A 270 degree turn has w of about -0.71; negated, it
        // becomes 90 degrees the other way.
        if (delta.w < 0.0f) delta = {-delta.x, -delta.y, -delta.z, -delta.w};  // shortest arc
        delta.ToAngleAxis(v->angle, v->axis);
        if (v->angle > 180.0f) v->angle -= 360.0f;
    };
    s->distance = [v] { return std::fabs(v->angle); };
    s->apply = [h, v, local](float u, int cycle) {
        const Quaternion q = v->start * Quaternion::AngleAxis(v->angle * (u + float(cycle)), v->axis);
        if (local)
            h->SetLocalRotation(q);
        else
            h->SetRotation(q);
    };
    return detail::Register(std::move(s));
}

TweenHandle JumpTween(Transform* t, Vector3 to, float power, int jumps, float duration, bool local) {
    Handle<Transform> h(t);
    auto s = NewState(t, duration);
    struct Values {
        Vector3 start;
        Vector3 end;
    };
    auto v = MakePooledShared<Values>();
    v->end = to;
    detail::TweenState* raw = s.get();
    // At least one jump, since a count of zero would flatten the arc into a straight slide.
    const int count = std::max(1, jumps);
    s->setup = [h, v, local, raw] {
        v->start = local ? h->localPosition() : h->position();
        if (raw->relative) v->end = v->start + v->end;
    };
    // The straight line between the ends; the height of the jumps is not included.
    s->distance = [v] { return Vector3::Distance(v->start, v->end); };
    s->apply = [h, v, power, count, local](float u, int cycle) {
        const float k = u + float(cycle);
        Vector3 p = v->start + (v->end - v->start) * k;
        // One parabola per jump over the (eased) progress; 0 at every landing.
        const float along = Mathf::Clamp01(u) * float(count);
        const float f = along - std::floor(along);
        const float arc = (u >= 1.0f || u <= 0.0f) ? 0.0f : 4.0f * f * (1.0f - f);
        p.y += power * arc;
        if (local)
            h->SetLocalPosition(p);
        else
            h->SetPosition(p);
    };
    return detail::Register(std::move(s));
}

// Position along a polyline at a fraction of its length; reports the segment it is in.
Vector3 AlongPolyline(const std::vector<Vector3>& pts, const std::vector<float>& cumulative, float k,
                      int& segment) {
    // Expects one cumulative entry per point, starting at 0 and never decreasing. With entries 0,
    // 3, 10 and k = 0.5, d is 5, the loop stops at i = 2, segment is 1 and f is 2/7.
    segment = 0;
    if (pts.size() < 2) return pts.empty() ? Vector3::Zero() : pts[0];
    const float total = cumulative.back();
    // All points coincide, so there is no length to divide by.
    if (total <= 0.0f) return pts.back();
    // An ease that overshoots is held at the ends of the line.
    const float d = Mathf::Clamp(k, 0.0f, 1.0f) * total;
    size_t i = 1;
    while (i < cumulative.size() - 1 && cumulative[i] < d) ++i;
    segment = int(i) - 1;
    const float segLen = cumulative[i] - cumulative[i - 1];
    // A segment without length counts as finished, which avoids dividing by zero.
    const float f = segLen > 0.0f ? (d - cumulative[i - 1]) / segLen : 1.0f;
    return Vector3::LerpUnclamped(pts[i - 1], pts[i], f);
}

// Moves along straight segments at a pace set by length, so a longer segment takes a larger share
// of the progress. Waypoint 0 is the position at setup, and the given points follow it.
TweenHandle PathTween(Transform* t, std::vector<Vector3> points, float duration, bool closed, bool local) {
    Handle<Transform> h(t);
    auto s = NewState(t, duration);
    struct Values {
        std::vector<Vector3> pts;
        std::vector<float> cumulative;
    };
    auto v = MakePooledShared<Values>();
    detail::TweenState* raw = s.get();
    s->setup = [h, v, points, closed, local, raw] {
        const Vector3 start = local ? h->localPosition() : h->position();
        v->pts.clear();
        v->pts.push_back(start);
        for (size_t i = 0; i < points.size(); ++i) {
            // Relative points are all offsets from the start, not from the point before.
            const Vector3 p = raw->relative ? start + points[i] : points[i];
            // A first point equal to the start would add a segment of no length and shift every
            // later waypoint index by one.
            if (i == 0 && p == start) continue;
            v->pts.push_back(p);
        }
        // Closing adds the start once more as the final waypoint. The size test keeps a path that
        // never leaves its start at a single point.
        if (closed && v->pts.size() > 1) v->pts.push_back(start);
        v->cumulative.assign(1, 0.0f);
        for (size_t i = 1; i < v->pts.size(); ++i)
            v->cumulative.push_back(v->cumulative.back() + Vector3::Distance(v->pts[i - 1], v->pts[i]));
    };
    s->distance = [v] { return v->cumulative.empty() ? 0.0f : v->cumulative.back(); };
    s->apply = [h, v, local, raw](float u, int /*cycle*/) {
        int segment = 0;
        const Vector3 p = AlongPolyline(v->pts, v->cumulative, u, segment);
        if (local)
            h->SetLocalPosition(p);
        else
            h->SetPosition(p);
        // The waypoint just reached: the segment's start going forward, its end coming back (yoyo).
        const bool backward = raw->loopType == LoopType::Yoyo && (raw->lastCycle % 2) == 1;
        // Between waypoints 1 and 2 the segment is 1: going forward waypoint 1 was reached last,
        // coming back it was 2.
        int reached = backward ? segment + 1 : segment;
        // The polyline reports the last segment at the very end, whose start is one waypoint
        // short, so both ends are set explicitly.
        if (u >= 1.0f) reached = int(v->pts.size()) - 1;
        if (u <= 0.0f) reached = 0;
        if (reached != raw->lastWaypoint) {
            // Stored before the callback runs, so each change is reported once. The transform has
            // already moved by then.
            raw->lastWaypoint = reached;
            if (raw->onWaypointChange) raw->onWaypointChange(reached);
        }
    };
    return detail::Register(std::move(s));
}

}  // namespace

TweenHandle Tween::Move(Transform* t, Vector3 to, float duration) {
    Handle<Transform> h(t);
    return ValueTween<Vector3>(
        NewState(t, duration), [h] { return h->position(); }, [h](Vector3 p) { h->SetPosition(p); }, to);
}
TweenHandle Tween::MoveLocal(Transform* t, Vector3 to, float duration) {
    Handle<Transform> h(t);
    return ValueTween<Vector3>(
        NewState(t, duration), [h] { return h->localPosition(); }, [h](Vector3 p) { h->SetLocalPosition(p); },
        to);
}
TweenHandle Tween::MoveX(Transform* t, float to, float duration) {
    return AxisMove(t, 0, to, duration, false);
}
TweenHandle Tween::MoveY(Transform* t, float to, float duration) {
    return AxisMove(t, 1, to, duration, false);
}
TweenHandle Tween::MoveZ(Transform* t, float to, float duration) {
    return AxisMove(t, 2, to, duration, false);
}
TweenHandle Tween::MoveLocalX(Transform* t, float to, float duration) {
    return AxisMove(t, 0, to, duration, true);
}
TweenHandle Tween::MoveLocalY(Transform* t, float to, float duration) {
    return AxisMove(t, 1, to, duration, true);
}
TweenHandle Tween::MoveLocalZ(Transform* t, float to, float duration) {
    return AxisMove(t, 2, to, duration, true);
}

TweenHandle Tween::Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return EulerRotate(t, euler, duration, mode, false);
}
TweenHandle Tween::RotateLocal(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return EulerRotate(t, euler, duration, mode, true);
}
TweenHandle Tween::RotateQuaternion(Transform* t, Quaternion to, float duration) {
    return QuaternionRotate(t, to, duration, false);
}
TweenHandle Tween::RotateLocalQuaternion(Transform* t, Quaternion to, float duration) {
    return QuaternionRotate(t, to, duration, true);
}
TweenHandle Tween::Scale(Transform* t, Vector3 to, float duration) {
    Handle<Transform> h(t);
    return ValueTween<Vector3>(
        NewState(t, duration), [h] { return h->localScale(); }, [h](Vector3 s) { h->SetLocalScale(s); }, to);
}

TweenHandle Tween::To(Callback<float()> get, Callback<void(float)> set, float to, float duration,
                      const Object* target) {
    return ValueTween<float>(NewState(target, duration), std::move(get), std::move(set), to);
}
TweenHandle Tween::To(Callback<Vector2()> get, Callback<void(Vector2)> set, Vector2 to, float duration,
                      const Object* target) {
    return ValueTween<Vector2>(NewState(target, duration), std::move(get), std::move(set), to);
}
TweenHandle Tween::To(Callback<Vector3()> get, Callback<void(Vector3)> set, Vector3 to, float duration,
                      const Object* target) {
    return ValueTween<Vector3>(NewState(target, duration), std::move(get), std::move(set), to);
}
TweenHandle Tween::To(Callback<Color()> get, Callback<void(Color)> set, Color to, float duration,
                      const Object* target) {
    return ValueTween<Color>(NewState(target, duration), std::move(get), std::move(set), to);
}

TweenHandle Tween::Jump(Transform* t, Vector3 to, float power, int jumps, float duration) {
    return JumpTween(t, to, power, jumps, duration, false);
}
TweenHandle Tween::JumpLocal(Transform* t, Vector3 to, float power, int jumps, float duration) {
    return JumpTween(t, to, power, jumps, duration, true);
}

// Shakes around the local position found at setup, by running a polyline of random kicks that
// begins and ends at that rest point.
TweenHandle Tween::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut) {
    Handle<Transform> h(t);
    auto s = NewState(t, duration);
    struct Values {
        Vector3 rest;
        std::vector<Vector3> pts;
        std::vector<float> cumulative;  // by time: equal steps
    };
    auto v = MakePooledShared<Values>();
    // At 0 each kick directly opposes the one before; at 180 it may point anywhere.
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
    s->setup = [h, v, duration, strength, vibrato, spread, fadeOut] {
        v->rest = h->localPosition();
        // vibrato is kicks per second: 10 over 0.5 seconds gives 5 kicks. Short shakes still get
        // at least two.
        const int n = std::max(2, int(std::lround(float(std::max(vibrato, 1)) * std::max(duration, 0.0f))));
        v->pts.assign(1, v->rest);
        Vector3 dir = Random::OnUnitSphere();
        for (int i = 0; i < n; ++i) {
            // Each kick goes roughly against the previous one, spread by `randomness` degrees.
            const Quaternion turn =
                Quaternion::AngleAxis(Random::Range(-spread, spread), Random::OnUnitSphere());
            dir = (turn * (-dir)).Normalized();
            // With 5 kicks, fading scales them by 1, 0.8, 0.6, 0.4 and 0.2.
            const float fall = fadeOut ? 1.0f - float(i) / float(n) : 1.0f;
            // Strength works per axis, so a zero component keeps that axis still.
            v->pts.push_back(v->rest + Vector3::Scale(dir, strength) * fall);
        }
        // The closing rest point makes the shake finish where it began.
        v->pts.push_back(v->rest);
        v->cumulative.clear();
        // Point indices stand in for lengths, so every kick takes the same share of progress
        // however far it reaches. Five kicks make 7 points and entries 0 to 6, so u = 0.5 lands
        // exactly on point 3.
        for (size_t i = 0; i < v->pts.size(); ++i) v->cumulative.push_back(float(i));
    };
    s->distance = [strength] { return strength.Magnitude(); };
    s->apply = [h, v, snapping](float u, int /*cycle*/) {
        int segment = 0;
        Vector3 p = AlongPolyline(v->pts, v->cumulative, u, segment);
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        h->SetLocalPosition(p);
    };
    return detail::Register(std::move(s));
}

TweenHandle Tween::Path(Transform* t, std::vector<Vector3> points, float duration, bool closed) {
    return PathTween(t, std::move(points), duration, closed, false);
}
TweenHandle Tween::PathLocal(Transform* t, std::vector<Vector3> points, float duration, bool closed) {
    return PathTween(t, std::move(points), duration, closed, true);
}

// A tween that animates nothing: its duration is the delay, and completing it runs the callback. A
// negative delay counts as 0.
TweenHandle Tween::DelayedCall(float delay, Callback<void()> fn, bool realTime) {
    auto s = NewState(nullptr, delay);
    s->ease = Ease::Linear;
    s->realTime = realTime;
    s->onComplete = std::move(fn);
    return detail::Register(std::move(s));
}

SequenceHandle Tween::Sequence() {
    // Starts with no length; the sequence handle extends duration as items are added.
    auto s = NewState(nullptr, 0.0f);
    s->isSequence = true;
    // Registering returns a plain tween handle, so its state is wrapped again to offer the
    // timeline calls. The new handle keeps only a weak reference.
    return SequenceHandle(detail::Register(std::move(s)).Lock());
}

int Tween::Kill(const TweenId& id, bool complete) {
    // Without a manager there are no tweens to stop, so the answer is 0. The calls below follow
    // the same rule.
    auto* m = TweenManager::TryGet();
    return m ? m->Kill(id, complete) : 0;
}
int Tween::KillTarget(const Object* target, bool complete) {
    auto* m = TweenManager::TryGet();
    return m ? m->KillTarget(target, complete) : 0;
}
int Tween::Complete(const TweenId& id) {
    auto* m = TweenManager::TryGet();
    return m ? m->Complete(id) : 0;
}
bool Tween::IsTweening(const TweenId& id) {
    auto* m = TweenManager::TryGet();
    return m && m->IsTweening(id);
}
int Tween::ActiveCount() {
    auto* m = TweenManager::TryGet();
    return m ? m->ActiveCount() : 0;
}

}  // namespace platform
