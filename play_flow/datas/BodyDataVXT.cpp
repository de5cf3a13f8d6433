/*
 * Registers a body look by letting ShopDataVXT add the shared shop fields first, then chaining on
 * the four of its own.
 */
#include "play_flow/datas/BodyDataVXT.h"

ZOV_CONTENT_REGISTRAR(BodyDataVXT) =
    ShopDataVXT::RegisterFields(platform::TypeRegistry::Instance().Record<BodyDataVXT>("BodyDataVXT"))
        .Field("Type", &BodyDataVXT::Type)
        .Field("DefaultMaterial", &BodyDataVXT::DefaultMaterial)
        .Field("DissolveMaterial", &BodyDataVXT::DissolveMaterial)
        .Field("OffOutfit", &BodyDataVXT::OffOutfit);
