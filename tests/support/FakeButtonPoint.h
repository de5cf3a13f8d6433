#pragma once
// A world-anchored button point as its owner (a worker, a slot, a barrier) sees it: it keeps what the owner
// sets and counts the rings it is asked to fill and stop; a test clicks it with `click()`. Header only, on
// the ui_framework layer and below.

#include <functional>
#include <utility>

#include "framework/data_structures/BigNumber.h"
#include "platform/core/Component.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

namespace test_support {

class FakeButtonPoint : public platform::Component, public ZOVExtension::GUI::IWorldButtonPoint {
  public:
    void SetOnClickEvent(std::function<void()> onClick) override { click = std::move(onClick); }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override { interactable = value; }
    void SetPrice(const ZOVExtension::BigNumber& value) override { price = value; }
    void SetTime(int minutes) override { time = minutes; }
    void SetOnGetSucess(std::function<void()> onSuccess) override { success = std::move(onSuccess); }
    void SetTotal(int value) override { total = value; }
    int Total() const override { return total; }
    void FillAdsCountDown(std::function<void()> end) override {
        ringEnd = std::move(end);
        ++fills;
    }
    void StopAdsCountDown() override {
        ringEnd = nullptr;
        ++stops;
    }

    std::function<void()> click, success, ringEnd;
    bool interactable = true;
    ZOVExtension::BigNumber price;
    int time = 0, total = 0, fills = 0, stops = 0;
};

}  // namespace test_support
