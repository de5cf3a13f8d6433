/*
 * Gives each spawned button a fixed label and passes a tap on to the owner's callback after the
 * base class has handled it.
 */
#include "screens/world_buttons/AddBarrierTimeButtonClick.h"

ZOV_CONTENT_REGISTRAR(AddBarrierTimeButtonClick) =
    AddBarrierTimeButtonClick::RegisterFields(
        platform::TypeRegistry::Instance().Component<AddBarrierTimeButtonClick>("AddBarrierTimeButtonClick"))
        .Field("time", &AddBarrierTimeButtonClick::time);

void AddBarrierTimeButtonClick::OnSpawnFollower(TextButtonVXT* follower) {
    WorldButtonPointVXT::OnSpawnFollower(follower);
    follower->SetContent(kLabel);
}

void AddBarrierTimeButtonClick::OnClickUIButton() {
    WorldButtonPointVXT::OnClickUIButton();
    // Calling a copy keeps the function alive if it replaces OnGetSucess while running.
    if (auto handler = OnGetSucess) handler();
}
