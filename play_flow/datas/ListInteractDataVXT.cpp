/*
 * Registers the interactable list with just the fields its list base supplies.
 */
#include "play_flow/datas/ListInteractDataVXT.h"

ZOV_CONTENT_REGISTRAR(ListInteractDataVXT) = ZOVExtension::ListBaseData<InteractDataVXT>::RegisterFields(
    platform::TypeRegistry::Instance().Record<ListInteractDataVXT>("ListInteractDataVXT"));
