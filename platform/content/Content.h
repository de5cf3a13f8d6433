#pragma once
// Content: records, templates and scenes read from content/ (JSON). One include for game code.
//   TypeRegistry.h      field registration of component, record and value types
//   ScriptableObject.h  base of records
//   Resources.h         loading records, templates and sprites by path, synchronously or on a later frame
//   SpriteAsset.h       what a sprite file holds besides the sprite
//   Prefab.h            templates and their file form
//   Instantiate.h       making objects from templates and cloning live objects
//   ContentScenes.h     scenes from content/scenes/

#include "platform/content/ContentScenes.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Prefab.h"
#include "platform/content/Resources.h"
#include "platform/content/ScriptableObject.h"
#include "platform/content/SpriteAsset.h"
#include "platform/content/TypeRegistry.h"
