/*
 * Registers the state record with the locked-feature fields and adds none.
 */
#include "play_flow/datas/StateDataVXT.h"

ZOV_CONTENT_REGISTRAR(StateDataVXT) = ZOVExtension::LockedFeatureData::RegisterFields(
    platform::TypeRegistry::Instance().Record<StateDataVXT>("StateDataVXT"));
