#pragma once
// The build-time edits of the application manifest that the ads and analytics services need. Every
// attribute written is "android:" + key in the Android namespace and replaces one of the same name. An
// edit whose target element is missing changes nothing.

#include <filesystem>
#include <string>

#include "apps/manifest_patcher/AndroidXmlDocument.h"

namespace manifest {

class AndroidManifest : public AndroidXmlDocument {
  public:
    static constexpr char kNetworkSecurityConfig[] = "@xml/network_security_config";
    static constexpr char kAdIdPermission[] = "com.google.android.gms.permission.AD_ID";

    // Reads the file; throws platform::XmlError.
    explicit AndroidManifest(const std::filesystem::path& path);

    // "/manifest/application", or a null element.
    platform::XmlElement ApplicationElement;

    // Sets "android:" + key = value on the element.
    void CreateAndroidAttribute(platform::XmlElement element, const std::string& key,
                                const std::string& value);
    // The activity under the application whose intent filter has both the MAIN action and the LAUNCHER
    // category, or a null element.
    platform::XmlElement GetActivityWithLaunchIntent() const;

    void SetApplicationTheme(const std::string& appTheme);
    void SetStartingActivityName(const std::string& activityName);
    void SetHardwareAcceleration();
    void SetNetworkSecurityConfig();
    // Appends another permission element on every call.
    void SetGoogleAdsIdPermission();
    // Exports the launcher activity; only a manifest without one exports its first activity instead.
    void SetAndroidExported();
};

}  // namespace manifest
