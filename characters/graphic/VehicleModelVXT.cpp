/*
 * Registers the pooled vehicle model: the pool base's fields first, then its effect group.
 */
#include "characters/graphic/VehicleModelVXT.h"

ZOV_CONTENT_REGISTRAR(VehicleModelVXT) =
    ZOVExtension::RecyclableObject::RegisterFields(
        platform::TypeRegistry::Instance().Component<VehicleModelVXT>("VehicleModelVXT"))
        .Field("effectGroup", &VehicleModelVXT::effectGroup);
