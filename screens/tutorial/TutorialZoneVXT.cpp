/*
 * Raises the static start event with the zone's ID whenever the player enters.
 */
#include "screens/tutorial/TutorialZoneVXT.h"

ZOV_REGISTER_COMPONENT(TutorialZoneVXT, "TutorialZoneVXT").Field("id", &TutorialZoneVXT::id);

void TutorialZoneVXT::OnPlayerEnter(PlayerVXT*) {
    OnTutorialStart.Invoke(id);
}
