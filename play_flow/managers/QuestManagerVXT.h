#pragma once
// A scene component beside the gameplay manager; its start and per-frame steps are empty.

#include "platform/content/TypeRegistry.h"

class QuestManagerVXT : public platform::RegisteredComponent<QuestManagerVXT> {};
