/*
 * Remembers the use of an interactable in a preference keyed by its ID, with no copy held in the
 * record.
 */
#include "play_flow/datas/InteractDataVXT.h"

#include "framework/extensions/PrefsExtension.h"

ZOV_CONTENT_REGISTRAR(InteractDataVXT) = ZOVExtension::BaseData::RegisterFields(
    platform::TypeRegistry::Instance().Record<InteractDataVXT>("InteractDataVXT"));

bool InteractDataVXT::IsInteracted() const {
    return ZOVExtension::PrefsExtension::GetBool("is_interacted_" + ID, false);
}

void InteractDataVXT::SetIsInteracted(bool value) {
    ZOVExtension::PrefsExtension::SetBool("is_interacted_" + ID, value);
}

// Stores false instead of removing the key; both read alike because the default is false.
void InteractDataVXT::ResetData() {
    SetIsInteracted(false);
}
