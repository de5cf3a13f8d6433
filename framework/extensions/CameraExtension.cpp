/*
 * Compares the live screen's shape with a reference screen's, reading the size on each call and
 * keeping no state.
 */
#include "framework/extensions/CameraExtension.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

platform::Vector2 CameraExtension::GetSize(const platform::Camera* camera) {
    // orthographicSize is half the view's height: size 5 at aspect 1.5 gives 15 by 10.
    const float height = 2.0f * camera->orthographicSize;
    return {height * camera->aspect(), height};
}

float CameraExtension::GetCurrentRatio(AutoSizeMatchType matchType) {
    const float w = float(platform::Screen::width());
    const float h = float(platform::Screen::height());
    if (w <= 0.0f || h <= 0.0f) return 1.0f;  // minimised
    return matchType == AutoSizeMatchType::Width ? w / h : h / w;
}

float CameraExtension::GetDefaultRatio(AutoSizeMatchType matchType, platform::Vector2 defaultScreen) {
    return matchType == AutoSizeMatchType::Width ? defaultScreen.x / defaultScreen.y
                                                 : defaultScreen.y / defaultScreen.x;
}

float CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType matchType, platform::Vector2 defaultScreen) {
    // A 2000x1000 screen against 1500x1000 gives 2 / 1.5 = 1.33 for Width, and the inverse, 0.75,
    // for Height.
    return GetCurrentRatio(matchType) / GetDefaultRatio(matchType, defaultScreen);
}
