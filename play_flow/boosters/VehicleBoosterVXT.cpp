/*
 * Puts the vehicle set in content on the player and takes it off at the end; with none set, Boost
 * does nothing.
 */
#include "play_flow/boosters/VehicleBoosterVXT.h"

ZOV_CONTENT_REGISTRAR(VehicleBoosterVXT) =
    BoosterVXT::RegisterFields(
        platform::TypeRegistry::Instance().Record<VehicleBoosterVXT>("VehicleBoosterVXT"))
        .Field("Vehicle", &VehicleBoosterVXT::Vehicle);

void VehicleBoosterVXT::Boost(IBoosterPlayer& player) {
    if (Vehicle) player.SetVehicle(Vehicle);
}

void VehicleBoosterVXT::RemoveBoost(IBoosterPlayer& player) {
    player.RemoveVehicle();
}
