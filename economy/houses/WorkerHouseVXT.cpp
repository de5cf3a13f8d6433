#include "economy/houses/WorkerHouseVXT.h"

ZOV_REGISTER_COMPONENT(WorkerHouseVXT, "WorkerHouseVXT")
    .Field("StartPoint", &WorkerHouseVXT::startPoint)
    .Field("StealPoint", &WorkerHouseVXT::stealPoint)
    .Field("boosterParent", &WorkerHouseVXT::boosterParent);

platform::Routine WorkerHouseVXT::IEInitBotHouse(platform::Handle<platform::Component> /*bot*/,
                                                 std::vector<std::shared_ptr<ZOVExtension::BaseData>>) {
    type_ = HouseType::Bot;
    co_return;
}
