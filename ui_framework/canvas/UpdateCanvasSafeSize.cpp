/*
 * Turns the safe area from pixels into anchor fractions, doing the work only when the area differs
 * from the one last stored.
 */
#include "ui_framework/canvas/UpdateCanvasSafeSize.h"

#include "platform/ui/Screen.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::UpdateCanvasSafeSize, "UpdateCanvasSafeSize");

namespace ZOVExtension::GUI {

void UpdateCanvasSafeSize::Awake() {
    Panel = GetComponent<platform::RectTransform>();
    Refresh();
}

void UpdateCanvasSafeSize::Refresh() {
    const float w = float(platform::Screen::width());
    const float h = float(platform::Screen::height());
    if (w <= 0.0f || h <= 0.0f) return;  // minimised: nothing to fit, and no dividing by zero
    const platform::Rect safe = platform::Screen::safeArea();
    if (safe.x == LastSafeArea.x && safe.y == LastSafeArea.y && safe.width == LastSafeArea.width &&
        safe.height == LastSafeArea.height)
        return;
    // Stored only past the size check, so an area that changes while the window is minimised is
    // still applied afterwards.
    LastSafeArea = safe;
    platform::RectTransform* panel = Panel.Get();
    if (!panel) return;
    // On a 1080x2400 screen, a safe area at (0, 0) of 1080x2280 gives anchors (0, 0) and (1,
    // 0.95).
    panel->anchorMin = {safe.x / w, safe.y / h};
    panel->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

}  // namespace ZOVExtension::GUI
