#include "framework/common/Vibrator.h"

#include "framework/common/PlayerDatas.h"

namespace ZOVExtension {

// No host: the pulse does not wait, so nothing needs the framework manager object created for it.

void Vibrator::SoftVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(platform::HapticImpact::Soft, nullptr);
}

void Vibrator::MediumVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(platform::HapticImpact::Medium, nullptr);
}

void Vibrator::Vibrate(platform::HapticImpact type, platform::Component* /*support*/) {
    platform::Haptics::Pulse(type);
}

}  // namespace ZOVExtension
