#pragma once
// The toast notice screen as the application manager sees it. The screen itself is a game screen (a
// higher layer), opened by class name; it implements this to take the notice text.

#include <string>

class INoticeScreen {
  public:
    virtual void SetContent(const std::string& content) = 0;

  protected:
    ~INoticeScreen() = default;
};
