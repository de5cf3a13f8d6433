#pragma once
// One reward of the bonus-money popup's row: its picture and how many times the base reward it pays.

#include <memory>

#include "platform/ui/Sprite.h"

struct MoneyRewardData {
    std::shared_ptr<platform::Sprite> Avatar;
    float Multiplier = 1.0f;
};
