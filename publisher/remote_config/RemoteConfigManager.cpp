/*
 * Fills bound objects and the preference store with remote values. Bind gives a target its saved
 * values and records them as defaults; Init then starts a chain of callbacks: dependency check,
 * SetDefaults, Fetch, Activate, SetData. SetData caches what the service holds, writes it into the
 * bound targets and raises OnFetchComplete. Values cached in one session are thus the starting
 * values and defaults of the next.
 */
#include "publisher/remote_config/RemoteConfigManager.h"

#include "framework/common/ZOVLogger.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Services.h"
#include "publisher/ads/AdManager.h"
#include "publisher/ads/AdSavedSettings.h"
#include "publisher/remote_config/RemoteConfigHelper.h"

namespace API::RemoteConfig {

using platform::PlayerPrefs;
using ZOVExtension::PrefsExtension;

namespace {

platform::ConfigDefault ToServiceDefault(const RemoteValue& value) {
    return std::visit([](const auto& v) { return platform::ConfigDefault(v); }, value);
}

}  // namespace

bool RemoteConfigManager::BindingTarget::IsAlive() const {
    // Only a component has a handle that can report its end. Any other target counts as alive
    // while its pointer is set, so it must outlive this manager's use of it.
    if (!target) return false;
    return !isComponent || component.Get() != nullptr;
}

void RemoteConfigManager::Start() {
    if (autoInit) Init();
}

void RemoteConfigManager::Bind(IRemoteBindable& target) {
    BindingTarget entry;
    entry.target = &target;
    if (auto* component = dynamic_cast<platform::Component*>(&target)) {
        entry.component = platform::Handle<platform::Component>(component);
        entry.isComponent = true;
    }
    bindingTargets.push_back(entry);

    auto members = target.RemoteMembers();
    // Fields before properties, whatever order the table came in.
    std::stable_partition(members.begin(), members.end(),
                          [](const RemoteMember& m) { return !m.isProperty; });
    for (auto& member : members) {
        const std::string& key = member.attribute.Key;
        // The saved value goes in before the default is recorded, so for a new key both agree: a
        // bool that is true in code but saved as false starts as false and has false as its
        // default.
        member.set(TryGetSaveValue(key, member.get()));
        AddDefault(key, member.get());
    }
    Init();
}

void RemoteConfigManager::Init() {
    // The callback may come after this object is gone, so it holds a handle and asks it for the
    // manager; the later callbacks do the same.
    platform::Handle<RemoteConfigManager> self(this);
    platform::Services::RemoteConfig().CheckAndFixDependencies([self](platform::DependencyStatus status) {
        RemoteConfigManager* manager = self.Get();
        if (!manager) return;
        if (status != platform::DependencyStatus::Available) {
            platform::Log::Error(
                "[RemoteConfigs] Remote configuration is unavailable: its dependencies could not be "
                "resolved");
            // The chain ends here: no SetData follows, so this call changes neither the targets
            // nor isFetchedDatas_.
            return;
        }
        // Only the first successful check of a session hands the defaults over and fetches.
        if (manager->defaultsHandedOver_) return;
        manager->InitDefaultValues();
    });
}

RemoteValue RemoteConfigManager::TryGetSaveValue(const std::string& key, const RemoteValue& defaultValue) {
    // Each type has its own saved entry for a key, so the default's type decides which one is
    // read.
    switch (TypeOf(defaultValue)) {
        case RemoteValueType::Bool:
            return PrefsExtension::GetBool(SaveBoolKey(key), std::get<bool>(defaultValue));
        case RemoteValueType::Int:
            return PlayerPrefs::GetInt(SaveIntKey(key), std::get<int32_t>(defaultValue));
        case RemoteValueType::Float:
            return PlayerPrefs::GetFloat(SaveFloatKey(key), std::get<float>(defaultValue));
        case RemoteValueType::String:
            // The cached text or empty, never the code value: a string default lives on the service.
            return PlayerPrefs::GetString(SaveStringKey(key), "");
    }
    return defaultValue;
}

void RemoteConfigManager::AddDefault(const std::string& key, const RemoteValue& data) {
    // The first default for a key stays; a second target with the same key adds nothing, and the
    // service gets one entry per key.
    for (const auto& entry : defaults)
        if (entry.first == key) return;
    const RemoteValue saved = TryGetSaveValue(key, data);
    Log("Add default - saved value: " + key + " -- " + ToText(saved));
    defaults.emplace_back(key, saved);
}

void RemoteConfigManager::InitDefaultValues() {
    // Set before the service call: each Bind calls Init, and a later successful check would
    // otherwise hand over and fetch again.
    defaultsHandedOver_ = true;
    const std::string adsKey = Ads::AdManager::Ins() ? Ads::AdManager::Ins()->AndroidConfigs.RemoteConfigKey
                                                     : Ads::AdManagerConfig{}.RemoteConfigKey;
    bool hasAdsKey = false;
    for (const auto& entry : defaults) hasAdsKey = hasAdsKey || entry.first == adsKey;
    // The ads text is cached under Settings rather than under a typed key. It is added only when
    // no bound member has claimed its key already.
    if (!hasAdsKey) defaults.emplace_back(adsKey, PlayerPrefs::GetString(Ads::AdPrefsKeys::Settings, ""));

    std::vector<std::pair<std::string, platform::ConfigDefault>> serviceDefaults;
    for (const auto& [key, value] : defaults) {
        Log("Init default: " + key + " -- " + ToText(value));
        serviceDefaults.emplace_back(key, ToServiceDefault(value));
    }
    platform::Handle<RemoteConfigManager> self(this);
    // Fetching waits for this callback, so the defaults are in place before FetchComplete may fall
    // back on them.
    platform::Services::RemoteConfig().SetDefaults(serviceDefaults, [self] {
        if (auto* manager = self.Get()) manager->FetchData();
    });
}

void RemoteConfigManager::FetchData() {
    platform::Handle<RemoteConfigManager> self(this);
    platform::Services::RemoteConfig().Fetch(0.0, [self] {
        if (auto* manager = self.Get()) manager->FetchComplete();
    });
}

void RemoteConfigManager::FetchComplete() {
    auto& service = platform::Services::RemoteConfig();
    if (service.GetLastFetchStatus() != platform::LastFetchStatus::Success) {
        // Offline or still pending: go on with what the service has (earlier activated values or the
        // defaults, which are the cached values).
        SetData();
        return;
    }
    platform::Handle<RemoteConfigManager> self(this);
    service.Activate([self] {
        if (auto* manager = self.Get()) manager->SetData();
    });
}

void RemoteConfigManager::SetData() {
    Log("<=============== Remote config fetch complete ===============>");
    for (const auto& [key, value] : platform::Services::RemoteConfig().AllValues()) {
        Log(key + ": " + value.StringValue());
        TrySaveValue(value, key);
    }
    Log("<===============================================>");
    // A copy is walked because a setter may call Bind, which appends to bindingTargets and could
    // invalidate the loop's iterators. Dead targets become null, which SetRemoteDatas skips.
    for (const auto& entry : std::vector<BindingTarget>(bindingTargets))
        SetRemoteDatas(entry.IsAlive() ? entry.target : nullptr);
    OnFetchComplete.Invoke();
    // Set last, and after a failed fetch too, so code that polls it finds the live targets updated
    // and the handlers finished.
    isFetchedDatas_ = true;
}

void RemoteConfigManager::TrySaveValue(const platform::ConfigValue& value, const std::string& key) {
    // Each typed key is written only when the text converts to that type.
    PlayerPrefs::SetString(SaveStringKey(key), value.StringValue());
    if (auto d = value.DoubleValue()) PlayerPrefs::SetFloat(SaveFloatKey(key), static_cast<float>(*d));
    // The casts keep the low 32 bits, as GetInt does, so the cached and the live value agree:
    // 4294967301, which is 2^32 + 5, is saved as 5.
    if (auto l = value.LongValue())
        PlayerPrefs::SetInt(SaveIntKey(key),
                            static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*l))));
    if (auto b = value.BoolValue()) PrefsExtension::SetBool(SaveBoolKey(key), *b);
}

void RemoteConfigManager::SetRemoteDatas(IRemoteBindable* target) {
    if (!target) return;
    auto members = target->RemoteMembers();
    // A property's setter thus runs when the fields are already set; the stable form keeps the
    // table order within each group.
    std::stable_partition(members.begin(), members.end(),
                          [](const RemoteMember& m) { return !m.isProperty; });
    for (auto& member : members)
        if (auto value = GetValue(member.type, member.attribute.Key)) member.set(*value);
}

std::optional<RemoteValue> RemoteConfigManager::GetValue(RemoteValueType type, const std::string& key) {
    switch (type) {
        case RemoteValueType::Bool:
            if (auto v = RemoteConfigHelper::GetBool(key)) return RemoteValue(*v);
            return std::nullopt;
        case RemoteValueType::Int:
            if (auto v = RemoteConfigHelper::GetInt(key)) return RemoteValue(*v);
            return std::nullopt;
        case RemoteValueType::Float:
            if (auto v = RemoteConfigHelper::GetFloat(key)) return RemoteValue(*v);
            return std::nullopt;
        case RemoteValueType::String:
            // Text has no failed conversion, so a string member is overwritten each time, with an
            // empty text too.
            return RemoteValue(RemoteConfigHelper::GetString(key));
    }
    return std::nullopt;
}

void RemoteConfigManager::Log(const std::string& content) const {
    if (showLog)
        ZOVExtension::ZOVLogger::Log("[RemoteConfigs] " + content,
                                     platform::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f),
                                     platform::LogLevel::Debug);
}

}  // namespace API::RemoteConfig
