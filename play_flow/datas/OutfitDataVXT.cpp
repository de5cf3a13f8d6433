/*
 * Registers an outfit piece as the shared shop fields plus its type and model.
 */
#include "play_flow/datas/OutfitDataVXT.h"

ZOV_CONTENT_REGISTRAR(OutfitDataVXT) =
    ShopDataVXT::RegisterFields(platform::TypeRegistry::Instance().Record<OutfitDataVXT>("OutfitDataVXT"))
        .Field("Type", &OutfitDataVXT::Type)
        .Field("ModelTemplate", &OutfitDataVXT::ModelTemplate);
