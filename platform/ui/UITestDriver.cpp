/*
 * Turns a path into an object, the object into a screen point and the point into a tap on the
 * event system. Each query starts with Find, which searches the current Runtime's objects afresh.
 * Nothing is cached between calls, so a path can name another object once the UI has changed.
 */
#include "platform/ui/UITestDriver.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

GameObject* UITestDriver::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // A match on the first segment alone does not end the search: with two active objects named
    // "Canvas", "Canvas/Popup" goes on to the second when the first has no Popup.
    for (const auto& go : Runtime::Current().Objects()) {
        if (go->IsDestroying() || !go->activeInHierarchy() || go->name() != first) continue;
        if (rest.empty()) return go.get();
        if (Transform* t = go->transform()->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

bool UITestDriver::ScreenCenter(std::string_view path, Vector2& out) {
    GameObject* go = Find(path);
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    const Vector3 c = rt->WorldCenter();
    const Canvas* canvas = rt->canvas();
    // Under a world-space root canvas the centre is in world units and needs the event camera;
    // otherwise it is already in screen pixels.
    if (canvas && canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) {
        const Camera* cam = canvas->EventCamera();
        if (!cam) return false;
        const Vector3 s = cam->WorldToScreenPoint(c);
        out = {s.x, s.y};
        return s.z > 0.0f;
    }
    out = {c.x, c.y};
    return true;
}

bool UITestDriver::Tap(std::string_view path) {
    Vector2 p;
    if (!ScreenCenter(path, p)) return false;
    // Looked up before the tap, since a click handler may hide or rename the object.
    GameObject* target = Find(path);
    GameObject* clicked = EventSystem::Get().Tap(p);
    if (!clicked || !target) return false;
    // Either may be the inner one: the path can name a label whose button took the click, or a
    // panel holding that button.
    return clicked->transform()->IsChildOf(target->transform()) ||
           target->transform()->IsChildOf(clicked->transform());
}

std::string UITestDriver::TextOf(std::string_view path) {
    GameObject* go = Find(path);
    auto* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text() : std::string{};
}

bool UITestDriver::IsActive(std::string_view path) {
    return Find(path) != nullptr;
}

}  // namespace platform
