#pragma once
// The callbacks of one screen transition. Each runs once and is cleared; the setters replace and chain.

#include <functional>

namespace ZOVExtension::GUI {

class TransitionSettings {
  public:
    std::function<void()> onOpenComplete;  // the curtain is fully shown
    std::function<void()> onClose;         // the curtain starts to lift
    std::function<void()> onFinished;      // the curtain is gone

    TransitionSettings& OnOpenComplete(std::function<void()> callback) {
        onOpenComplete = std::move(callback);
        return *this;
    }
    TransitionSettings& OnClose(std::function<void()> callback) {
        onClose = std::move(callback);
        return *this;
    }
    TransitionSettings& OnFinish(std::function<void()> callback) {
        onFinished = std::move(callback);
        return *this;
    }
};

}  // namespace ZOVExtension::GUI
