/*
 * Registers the coin's Jumper field on top of the fields its recyclable base registers.
 */
#include "world_objects/pickup/CoinVXT.h"

ZOV_CONTENT_REGISTRAR(CoinVXT) = ZOVExtension::RecyclableObject::RegisterFields(
                                     platform::TypeRegistry::Instance().Component<CoinVXT>("CoinVXT"))
                                     .Field("Jumper", &CoinVXT::Jumper);
