#include "play_flow/datas/BodyDataVXT.h"

ZOV_CONTENT_REGISTRAR(BodyDataVXT) =
    ShopDataVXT::RegisterFields(platform::TypeRegistry::Instance().Record<BodyDataVXT>("BodyDataVXT"))
        .Field("Type", &BodyDataVXT::Type)
        .Field("OffOutfit", &BodyDataVXT::OffOutfit);
