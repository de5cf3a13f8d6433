/*
 * Registers the list record with the fields of its base list.
 */
#include "play_flow/boosters/ListBoosterVXT.h"

ZOV_CONTENT_REGISTRAR(ListBoosterVXT) = ZOVExtension::ListBaseData<BoosterVXT>::RegisterFields(
    platform::TypeRegistry::Instance().Record<ListBoosterVXT>("ListBoosterVXT"));
