/*
 * Labels the button each time one is spawned; a time of 5 reads "+5 minutes".
 */
#include "screens/world_buttons/AddBarrierTimeButton.h"

#include <string>

ZOV_CONTENT_REGISTRAR(AddBarrierTimeButton) =
    AddBarrierTimeButton::RegisterFields(
        platform::TypeRegistry::Instance().Component<AddBarrierTimeButton>("AddBarrierTimeButton"))
        .Field("time", &AddBarrierTimeButton::time);

void AddBarrierTimeButton::OnSpawnFollower(TextButtonVXT* follower) {
    // The base step records the button and starts any waiting ring on it.
    CountDownButton::OnSpawnFollower(follower);
    follower->SetContent("+" + std::to_string(time) + " minutes");
}
