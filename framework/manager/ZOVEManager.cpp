#include "framework/manager/ZOVEManager.h"

#include "platform/core/Time.h"

namespace ZOVExtension {

void ZOVEManager::SetUp() {
    AutoInstantiateSingletonZOV<ZOVEManager>::SetUp();
    timeScale = 1.0f;
}

void ZOVEManager::SetTimeScale(float value) {
    timeScale = value;
    platform::Time::SetTimeScale(value);
}

void ZOVEManager::Pause() {
    platform::Time::SetTimeScale(0.0f);
    numPaused += 1;
}

void ZOVEManager::UnPause() {
    numPaused -= 1;
    if (numPaused <= 0) platform::Time::SetTimeScale(timeScale);
}

}  // namespace ZOVExtension
