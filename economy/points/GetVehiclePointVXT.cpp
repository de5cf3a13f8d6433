/*
 * Stands the vehicle's model on the point at its start, and hides or shows the point's main object
 * as the player mounts or leaves a vehicle.
 */
#include "economy/points/GetVehiclePointVXT.h"

ZOV_CONTENT_REGISTRAR(GetVehiclePointVXT) =
    GetPointVXT::RegisterFields(
        platform::TypeRegistry::Instance().Component<GetVehiclePointVXT>("GetVehiclePointVXT"))
        .Field("currentVehicle", &GetVehiclePointVXT::currentVehicle);

void GetVehiclePointVXT::Init() {
    // The base step sets IsActivated, without which OnPlayerEnter returns before opening the
    // popup.
    GetPointVXT::Init();
    if (currentVehicle) MakeModel(currentVehicle->Model);
}

void GetVehiclePointVXT::OnPlayerEquipVehicle() {
    if (platform::GameObject* m = main.Get()) m->SetActive(false);
}

void GetVehiclePointVXT::OnPlayerRemoveVehicle() {
    if (platform::GameObject* m = main.Get()) m->SetActive(true);
}
