/*
 * Registers the bot name list as a content record under "NameDatas".
 */
#include "economy/bots/NameDatas.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_RECORD(KelBot::NameDatas, "NameDatas").Field("Names", &KelBot::NameDatas::Names);
