/*
 * Registers the skin list with just the fields its list base supplies.
 */
#include "play_flow/datas/ListSkinDataVXT.h"

ZOV_CONTENT_REGISTRAR(ListSkinDataVXT) = ZOVExtension::ListBaseData<SkinDataVXT>::RegisterFields(
    platform::TypeRegistry::Instance().Record<ListSkinDataVXT>("ListSkinDataVXT"));
