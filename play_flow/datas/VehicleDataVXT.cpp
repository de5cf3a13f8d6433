/*
 * Registers the vehicle record under its type name, with the base data fields first and then the
 * six that describe how the vehicle moves, looks and costs.
 */
#include "play_flow/datas/VehicleDataVXT.h"

ZOV_CONTENT_REGISTRAR(VehicleDataVXT) =
    ZOVExtension::BaseData::RegisterFields(
        platform::TypeRegistry::Instance().Record<VehicleDataVXT>("VehicleDataVXT"))
        .Field("Type", &VehicleDataVXT::Type)
        .Field("Slot", &VehicleDataVXT::Slot)
        .Field("Model", &VehicleDataVXT::Model)
        .Field("AlwayTurnOn", &VehicleDataVXT::AlwayTurnOn)
        .Field("IsFly", &VehicleDataVXT::IsFly)
        .Field("Price", &VehicleDataVXT::Price);
