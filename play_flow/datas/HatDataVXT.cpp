/*
 * Registers a head item as the shared shop fields plus its slot and model.
 */
#include "play_flow/datas/HatDataVXT.h"

ZOV_CONTENT_REGISTRAR(HatDataVXT) =
    ShopDataVXT::RegisterFields(platform::TypeRegistry::Instance().Record<HatDataVXT>("HatDataVXT"))
        .Field("Slot", &HatDataVXT::Slot)
        .Field("ModelTemplate", &HatDataVXT::ModelTemplate);
