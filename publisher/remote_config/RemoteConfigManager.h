#pragma once
// Binds marked members of any object to remote keys. Each bound member takes its value cached by the last
// session at once (so an offline session starts where the previous one ended); cached or code values go to
// the service as defaults; one fetch is made per session; fetched values are cached under typed keys,
// written into every bound member and announced by OnFetchComplete.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/common/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/services/RemoteConfigService.h"
#include "publisher/remote_config/RemoteValueAttribute.h"

namespace API::RemoteConfig {

class RemoteConfigManager : public ZOVExtension::Singleton<RemoteConfigManager> {
  public:
    bool showLog = true;
    bool autoInit = true;

    // Raised once the fetched values are in the bound members; IsFetchedDatas turns true right after.
    static inline platform::Event<> OnFetchComplete;
    bool IsFetchedDatas() const { return isFetchedDatas_; }

    // Handed to the service, in the order they were added (the first binder of a key fixes it).
    std::vector<std::pair<std::string, RemoteValue>> defaults;

    struct BindingTarget {
        IRemoteBindable* target = nullptr;
        platform::Handle<platform::Component> component;  // when the target is a component
        bool isComponent = false;
        bool IsAlive() const;
    };
    std::vector<BindingTarget> bindingTargets;

    void Bind(IRemoteBindable& target);
    void Init();

    static RemoteValue TryGetSaveValue(const std::string& key, const RemoteValue& defaultValue);
    void AddDefault(const std::string& key, const RemoteValue& data);
    void InitDefaultValues();
    void FetchData();
    void FetchComplete();
    void SetData();
    static void TrySaveValue(const platform::ConfigValue& value, const std::string& key);
    void SetRemoteDatas(IRemoteBindable* target);
    static std::optional<RemoteValue> GetValue(RemoteValueType type, const std::string& key);
    void Log(const std::string& content) const;

    static std::string SaveBoolKey(const std::string& key) { return key + "_remote_bool"; }
    static std::string SaveIntKey(const std::string& key) { return key + "_remote_int"; }
    static std::string SaveFloatKey(const std::string& key) { return key + "_remote_float"; }
    static std::string SaveStringKey(const std::string& key) { return key + "_remote_string"; }

  protected:
    void Start() override;

  private:
    bool isFetchedDatas_ = false;
    bool defaultsHandedOver_ = false;
};

}  // namespace API::RemoteConfig
