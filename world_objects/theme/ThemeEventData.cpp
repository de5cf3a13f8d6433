/*
 * Registers the record type under its own name, with the base record's fields first and then its
 * five asset references, each under its member's name.
 */
#include "world_objects/theme/ThemeEventData.h"

ZOV_CONTENT_REGISTRAR(ThemeEventData) =
    ZOVExtension::BaseData::RegisterFields(
        platform::TypeRegistry::Instance().Record<ThemeEventData>("ThemeEventData"))
        .Field("VfxEffect", &ThemeEventData::VfxEffect)
        .Field("materialTheme", &ThemeEventData::materialTheme)
        .Field("spriteTheme", &ThemeEventData::spriteTheme)
        .Field("mainMaterial", &ThemeEventData::mainMaterial)
        .Field("mainSprite", &ThemeEventData::mainSprite);
