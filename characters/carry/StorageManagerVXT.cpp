#include "characters/carry/StorageManagerVXT.h"

ZOV_REGISTER_COMPONENT(StorageManagerVXT, "StorageManagerVXT");
