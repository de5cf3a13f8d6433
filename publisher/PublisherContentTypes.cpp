// Field descriptions of the publisher services' scene components, so the first scene can place them. Ad
// unit ids, keys and the attribution token are settings, never content: they have no field here.

#include "platform/content/TypeRegistry.h"
#include "publisher/ApiRemoteData.h"
#include "publisher/AttributionLogger.h"
#include "publisher/MMPEditor.h"
#include "publisher/OrrinPublisher.h"
#include "publisher/ads/AdManager.h"
#include "publisher/gui/LoadingGUI.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"

namespace API {

namespace {

bool Register() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    r.Component<Ads::AdManager>("AdManager").Field("showLog", &Ads::AdManager::showLog);
    r.Component<LogEvent::AnalyticsLogger>("AnalyticsLogger")
        .Field("showLog", &LogEvent::AnalyticsLogger::showLog);
    r.Component<RemoteConfig::RemoteConfigManager>("RemoteConfigManager")
        .Field("showLog", &RemoteConfig::RemoteConfigManager::showLog)
        .Field("autoInit", &RemoteConfig::RemoteConfigManager::autoInit);
    r.Component<ApiRemoteData>("ApiRemoteData").Field("remoteManager", &ApiRemoteData::remoteManager);
    r.Component<AttributionLogger>("AttributionLogger");
    r.Component<MMPEditor>("MMPEditor");
    r.Component<OrrinPublisher>("OrrinPublisher");
    r.Component<LoadingGUI>("LoadingGUI")
        .Field("loadImage", &LoadingGUI::loadImage)
        .Field("endLoadTime", &LoadingGUI::endLoadTime)
        .Field("waitRemoteConfig", &LoadingGUI::waitRemoteConfig)
        .Field("messageText", &LoadingGUI::messageText);
    return true;
}

[[maybe_unused]] const bool kRegistered = Register();

}  // namespace

}  // namespace API
