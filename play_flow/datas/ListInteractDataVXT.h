/*
 * Gives the interactable list a distinct type to register as a record.
 */
#pragma once

#include "framework/datas/ListBaseData.h"
#include "play_flow/datas/InteractDataVXT.h"

class ListInteractDataVXT : public ZOVExtension::ListBaseData<InteractDataVXT> {};
