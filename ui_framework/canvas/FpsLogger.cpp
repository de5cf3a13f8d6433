/*
 * Counts its own Update calls and, on the first frame at or past nextTime, writes the count to the
 * text and begins again from zero.
 */
#include "ui_framework/canvas/FpsLogger.h"

#include <cstdio>

#include "platform/core/Time.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::FpsLogger, "FpsLogger")
    .Field("showFps", &ZOVExtension::GUI::FpsLogger::showFps)
    .Field("fpsText", &ZOVExtension::GUI::FpsLogger::fpsText)
    .Field("goodFpsColor", &ZOVExtension::GUI::FpsLogger::goodFpsColor)
    .Field("badFpsColor", &ZOVExtension::GUI::FpsLogger::badFpsColor)
    .Field("goodFps", &ZOVExtension::GUI::FpsLogger::goodFps);

namespace ZOVExtension::GUI {

void FpsLogger::Update() {
    platform::Text* text = fpsText.Get();
    if (!showFps) {
        if (text && !text->text().empty()) text->SetText({});
        return;
    }
    ++fpsCount;
    const float now = platform::Time::time();
    if (now < nextTime) return;
    if (text) {
        // With goodFps at 55, a count of 55 is good and 54 is bad.
        text->SetColor(fpsCount < goodFps ? badFpsColor : goodFpsColor);
        // Short enough for the string's own buffer: a reading allocates nothing.
        char line[24];
        std::snprintf(line, sizeof line, "FPS: %d", fpsCount);
        text->SetText(line);
    }
    fpsCount = 0;
    // Measured from now, not from the old nextTime, so one long frame is not followed by a burst
    // of catch-up readings.
    nextTime = now + 1.0f;
}

}  // namespace ZOVExtension::GUI
