#include "screens/offers/SaveCollectionOpenerVXT.h"

#include "economy/datas/WorldWorkersExtension.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/offers/SaveCollectionGUIVXT.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(SaveCollectionOpenerVXT, "SaveCollectionOpenerVXT");

using ZOVExtension::GUI::GUIController;

namespace {

int PlayedHighestIndex() {
    const auto workers = WorldWorkersExtension::Workers(WorldLoaderVXT::PlayedWorld().get());
    return workers && !workers->Datas.empty() ? workers->HighestBoughtIndex() : -1;
}

enum class Seat { Gone, Walking, Seated };

// Where the player's house holds a worker of the record: seated, still walking in, or not at all.
Seat SeatOf(const WorkerDataVXT* record) {
    const WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    if (!house) return Seat::Gone;
    Seat seat = Seat::Gone;
    for (const auto& s : house->slots) {
        const WorkerSlotVXT* slot = s.Get();
        const WorkerVXT* worker = slot ? slot->Worker() : nullptr;
        if (!worker || worker->Data().get() != record) continue;
        if (!worker->IsMovingToSlot()) return Seat::Seated;
        seat = Seat::Walking;
    }
    return seat;
}

}  // namespace

void SaveCollectionOpenerVXT::Start() {
    TakeMark();
    Own(WorldLoaderVXT::OnLoadWorldComplete.Subscribe([this](const auto&) { TakeMark(); }));
    Own(WorkerDataVXT::OnUpdateBoughtCount.Subscribe(
        [this](WorkerDataVXT* record, int) { OnBought(record); }));
}

void SaveCollectionOpenerVXT::TakeMark() {
    highest_ = PlayedHighestIndex();
    waiting_.reset();
}

void SaveCollectionOpenerVXT::OnBought(WorkerDataVXT* record) {
    const int highest = PlayedHighestIndex();
    // No mark yet (no world when this started): this one becomes it.
    if (highest_ < 0 || !record) {
        highest_ = highest;
        return;
    }
    if (highest <= highest_) return;
    highest_ = highest;
    waiting_ = record->shared_from_this();
}

void SaveCollectionOpenerVXT::Update() {
    if (!waiting_) return;
    switch (SeatOf(waiting_.get())) {
        case Seat::Gone:
            // Every writer of a bought count puts the worker into a slot in the same call, so one that is
            // not in the house now was sold or carried off before it sat down.
            waiting_.reset();
            return;
        case Seat::Walking:
            return;
        case Seat::Seated:
            break;
    }
    if (GUIController::Ins()->AnyPopupShown()) return;
    waiting_.reset();
    GUIController::Ins()->Open<SaveCollectionGUIVXT>();
}
