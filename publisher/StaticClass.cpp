/*
 * Keeps a link and a rated mark in the preferences and sorts screens into device types by aspect
 * ratio; MoreGame() opens the stored link or, when it is empty, falls back on RateApp().
 */
#include "publisher/StaticClass.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Camera.h"

namespace API {

std::string StaticClass::MoreGameLink() {
    return platform::PlayerPrefs::GetString(MORE_GAME, "");
}

void StaticClass::SetMoreGameLink(const std::string& link) {
    platform::PlayerPrefs::SetString(MORE_GAME, link);
}

DeviceType StaticClass::GetCurDeviceType() {
    const platform::Camera* camera = platform::Camera::main();
    return camera ? GetDeviceType(camera->aspect()) : DeviceType::Normal;
}

DeviceType StaticClass::GetDeviceType(float aspect) {
    if (aspect > 1.0f) {
        // The upper bound lies just under 16:9: 1920x1080 gives about 1.778 and stays Normal,
        // while 1280x800 gives 1.6 and is Tablet.
        if (aspect >= 4.0f / 3.0f && aspect < 1.775f) return DeviceType::Tablet;
        return aspect >= 2.0f ? DeviceType::Long : DeviceType::Normal;
    }
    if (aspect < 1.0f) {
        if (aspect <= 0.5f) return DeviceType::Long;
        // 40/71 is about 0.5634, just over 9:16: 1080x1920 gives 0.5625, so Normal.
        return aspect > 40.0f / 71.0f ? DeviceType::Tablet : DeviceType::Normal;
    }
    return DeviceType::Normal;
}

void StaticClass::RateApp() {
    platform::PlayerPrefs::SetInt(IS_RATE, 1);
}

void StaticClass::ShareApp() {}

void StaticClass::MoreGame() {
    const std::string link = MoreGameLink();
    if (link.empty()) {
        RateApp();
        return;
    }
    // The link is stored data: only a web address may leave the game (OpenURL refuses anything else).
    platform::Application::OpenURL(link);
}

}  // namespace API
