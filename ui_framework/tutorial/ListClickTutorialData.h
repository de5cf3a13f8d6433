#pragma once
// The steps of a step-by-step tutorial.

#include <vector>

#include "ui_framework/tutorial/ClickTutorialData.h"

struct ListClickTutorialData {
    std::vector<ClickTutorialData> Steps;
};
