#pragma once
// An empty scene singleton of the first scene; it has no members.

#include "framework/common/Singleton.h"
#include "platform/content/TypeRegistry.h"

class MoneyManagerVXT
    : public platform::RegisteredComponent<MoneyManagerVXT, ZOVExtension::Singleton<MoneyManagerVXT>> {};
