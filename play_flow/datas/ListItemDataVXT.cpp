/*
 * Registers the item list with just the fields its list base supplies.
 */
#include "play_flow/datas/ListItemDataVXT.h"

ZOV_CONTENT_REGISTRAR(ListItemDataVXT) = ZOVExtension::ListBaseData<ItemDataVXT>::RegisterFields(
    platform::TypeRegistry::Instance().Record<ListItemDataVXT>("ListItemDataVXT"));
