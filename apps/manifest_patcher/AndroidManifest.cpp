#include "apps/manifest_patcher/AndroidManifest.h"

namespace manifest {

AndroidManifest::AndroidManifest(const std::filesystem::path& path) : AndroidXmlDocument(path) {
    ApplicationElement = SelectSingleElement("/manifest/application");
}

void AndroidManifest::CreateAndroidAttribute(platform::XmlElement element, const std::string& key,
                                             const std::string& value) {
    element.SetAttribute(AndroidXmlNamespace, "android", key, value);
}

platform::XmlElement AndroidManifest::GetActivityWithLaunchIntent() const {
    // Action and category must sit in the same intent filter.
    return SelectSingleElement(
        "/manifest/application/activity[intent-filter["
        "action/@android:name='android.intent.action.MAIN' and "
        "category/@android:name='android.intent.category.LAUNCHER']]");
}

void AndroidManifest::SetApplicationTheme(const std::string& appTheme) {
    if (ApplicationElement) CreateAndroidAttribute(ApplicationElement, "theme", appTheme);
}

void AndroidManifest::SetStartingActivityName(const std::string& activityName) {
    if (auto activity = GetActivityWithLaunchIntent()) CreateAndroidAttribute(activity, "name", activityName);
}

void AndroidManifest::SetHardwareAcceleration() {
    if (auto activity = GetActivityWithLaunchIntent())
        CreateAndroidAttribute(activity, "hardwareAccelerated", "true");
}

void AndroidManifest::SetNetworkSecurityConfig() {
    if (ApplicationElement)
        CreateAndroidAttribute(ApplicationElement, "networkSecurityConfig", kNetworkSecurityConfig);
}

void AndroidManifest::SetGoogleAdsIdPermission() {
    auto manifestElement = SelectSingleElement("/manifest");
    if (!manifestElement) return;
    CreateAndroidAttribute(manifestElement.AppendChild("uses-permission"), "name", kAdIdPermission);
}

void AndroidManifest::SetAndroidExported() {
    // Exporting opens an activity to other apps; only the launcher has to be reachable from outside, so an
    // arbitrary first activity is exported only when the manifest names no launcher.
    auto activity = GetActivityWithLaunchIntent();
    if (!activity) activity = SelectSingleElement("/manifest/application/activity");
    if (activity) CreateAndroidAttribute(activity, "exported", "true");
}

}  // namespace manifest
