/*
 * Polls the day phase each frame, hiding the object by day and showing it by night; without a
 * phase nothing changes.
 */
#include "world_objects/theme/ObjectElement.h"

ZOV_REGISTER_COMPONENT(ObjectElement, "ObjectElement")
    .Field("isDay", &ObjectElement::isDay)
    .Field("objActive", &ObjectElement::objActive);

void ObjectElement::Update() {
    bool day = true;
    if (isDay && DayPhase(day)) SwitchDay(day);
}

void ObjectElement::SwitchDay(bool active) {
    if (platform::GameObject* o = objActive.Get()) o->SetActive(!active);
}
