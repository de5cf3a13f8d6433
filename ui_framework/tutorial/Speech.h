#pragma once
// A typed dialogue box: shows lines one after another, each typed out over timeDoText seconds per
// character; a tap completes the line being typed or moves to the next, and a typed line moves on by itself
// after maxTimeWait seconds. Times are game time. "_" in a line is a line break.

#include <functional>
#include <string>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Speech : public platform::RegisteredComponent<Speech> {
  public:
    platform::Handle<platform::Button> mainButton;
    platform::Handle<platform::Text> speechText;
    float timeDoText = 0.05f;  // seconds per character
    float maxTimeWait = 1.0f;  // seconds a typed line stays before the next
    std::vector<std::string> conversationContents;
    int conversationIndex = 0;
    std::function<void()> onFinishConversation;
    platform::TweenHandle textingTween;
    bool isTexting = false;
    float timeFinish = 0.0f;  // game time the current line was complete

    // Activates the box and shows the lines; finish (may be empty) runs after the last one.
    void StartConversation(std::vector<std::string> contents, std::function<void()> finish);
    void NextSpeech();
    void OnClick();
    // Runs the finish action and hides the box.
    void FinishConversation();

    // The line as shown: every "_" a line break.
    static std::string LineText(const std::string& line);
    // The first `count` characters (UTF-8 code points) of a line, with rich-text tags kept whole and not
    // counted.
    static std::string TypedPrefix(const std::string& line, int count);
    // Characters of a line, tags not counted.
    static int CharacterCount(const std::string& line);

  protected:
    void Start() override;
    void Update() override;

  private:
    std::string currentLine;
};
