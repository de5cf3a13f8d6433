#include "play_flow/datas/ListWorldDataVXT.h"

#include "platform/prefs/PreferenceStore.h"

ZOV_CONTENT_REGISTRAR(ListWorldDataVXT) =
    ZOVExtension::ListBaseData<WorldDataVXT>::RegisterFields(
        platform::TypeRegistry::Instance().Record<ListWorldDataVXT>("ListWorldDataVXT"))
        .Field("selected_id_key", &ListWorldDataVXT::selected_id_key);

std::string ListWorldDataVXT::SelectedWorldID() const {
    // An empty list (or an empty first entry) has no first world to default to.
    const std::string fallback = !Datas.empty() && Datas.front() ? Datas.front()->ID : std::string();
    return platform::PlayerPrefs::GetString(selected_id_key, fallback);
}

void ListWorldDataVXT::SetSelectedWorldID(std::string_view id) {
    platform::PlayerPrefs::SetString(selected_id_key, id);
}
