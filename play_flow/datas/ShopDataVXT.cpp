/*
 * Keeps an item's "new" tag in the preference store under its ID and passes everything about being
 * in use to the list the item belongs to.
 */
#include "play_flow/datas/ShopDataVXT.h"

#include "framework/extensions/PrefsExtension.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "publisher/log_event/AnalyticsLogger.h"

using ZOVExtension::PrefsExtension;

ZOV_CONTENT_REGISTRAR(ShopDataVXT) =
    ShopDataVXT::RegisterFields(platform::TypeRegistry::Instance().Record<ShopDataVXT>("ShopDataVXT"));

bool ShopDataVXT::IsNew() const {
    return PrefsExtension::GetBool("shop_data_new_" + ID, false);
}

void ShopDataVXT::SetIsNew(bool value) {
    PrefsExtension::SetBool("shop_data_new_" + ID, value);
    OnChangeNewTag();
}

void ShopDataVXT::Use() {
    // The locked pointer keeps the list alive until its Use has returned, even if its last other
    // owner lets go meanwhile.
    if (auto list = Manager.lock()) list->Use(this);
}

bool ShopDataVXT::IsUsing() const {
    auto list = Manager.lock();
    return list && ID == list->UsingID();
}

void ShopDataVXT::Own(std::string_view placement) {
    LockedFeatureData::Own(placement);
    if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
        logger->LogEvent("own_shop", API::LogEvent::AnalyticsParameter("id", ID));
    // Runs before the event, so subscribers of OnOwnShopItem find the choice already made.
    Use();
    OnOwnShopItem(this);
}
