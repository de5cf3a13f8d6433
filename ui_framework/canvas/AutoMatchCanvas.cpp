/*
 * Compares the aspect ratios of screen and design and writes 0 or 1 to the scaler; Update calls
 * Match only when the size differs from the last one tried.
 */
#include "ui_framework/canvas/AutoMatchCanvas.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::AutoMatchCanvas, "AutoMatchCanvas")
    .Field("defaultWidth", &ZOVExtension::GUI::AutoMatchCanvas::defaultWidth)
    .Field("defaultHeight", &ZOVExtension::GUI::AutoMatchCanvas::defaultHeight);

namespace ZOVExtension::GUI {

void AutoMatchCanvas::Match() {
    const int w = platform::Screen::width();
    const int h = platform::Screen::height();
    // Recorded before the checks, so a failed attempt is not repeated every frame.
    matchedWidth_ = w;
    matchedHeight_ = h;
    auto* scaler = GetComponent<platform::CanvasScaler>();
    if (!scaler || w <= 0 || h <= 0 || !(defaultWidth > 0.0f) || !(defaultHeight > 0.0f)) return;
    // 720/1280 is 0.5625: a 1920x1080 screen (1.78) gives 1, a 1080x2400 one (0.45) gives 0.
    scaler->matchWidthOrHeight = defaultWidth / defaultHeight < float(w) / float(h) ? 1.0f : 0.0f;
}

void AutoMatchCanvas::Update() {
    if (platform::Screen::width() != matchedWidth_ || platform::Screen::height() != matchedHeight_) Match();
}

}  // namespace ZOVExtension::GUI
