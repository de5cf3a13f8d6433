/*
 * Types out a conversation line by line. NextSpeech advances the index, prepares the line and
 * starts a tween that redraws a growing prefix of it; the tween's completion clears isTexting and
 * stamps timeFinish, from which Update counts the wait before the next line. A click takes the
 * same path early, and running past the last line ends the conversation. The text helpers work on
 * UTF-8 bytes and must agree on what counts as one character.
 */
#include "ui_framework/tutorial/Speech.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(Speech, "Speech")
    .Field("mainButton", &Speech::mainButton)
    .Field("speechText", &Speech::speechText)
    .Field("timeDoText", &Speech::timeDoText)
    .Field("maxTimeWait", &Speech::maxTimeWait)
    .Field("conversationContents", &Speech::conversationContents);

namespace {

// UTF-8 continuation bytes have the top bits 10. In the two bytes C3 A9 of "é", C3 masks to C0 and
// starts a character, A9 masks to 80 and continues it, so the pair counts once.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePoints(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

}  // namespace

std::string Speech::LineText(const std::string& line) {
    std::string out = line;
    for (char& c : out)
        if (c == '_') c = '\n';
    return out;
}

// For "<b>Hi</b>", count 0 gives "<b>", 1 gives "<b>H" and 2 gives the whole line, because tags
// are copied before the count is checked. A "<" with no ">" after it is typed as an ordinary
// character.
std::string Speech::TypedPrefix(const std::string& line, int count) {
    std::string out;
    size_t i = 0;
    int shown = 0;
    while (i < line.size()) {
        if (line[i] == '<') {
            const size_t close = line.find('>', i);
            if (close != std::string::npos) {
                // A tag is shown whole, and only once the text before it is.
                out.append(line, i, close + 1 - i);
                i = close + 1;
                continue;
            }
        }
        if (shown >= count) break;
        size_t next = i + 1;
        while (next < line.size() && IsContinuationByte(line[next])) ++next;
        out.append(line, i, next - i);
        i = next;
        ++shown;
    }
    return out;
}

// Walks the line by the same rules as TypedPrefix, so passing this count there yields the complete
// line. Change the two together.
int Speech::CharacterCount(const std::string& line) {
    int n = 0;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '<') {
            const size_t close = line.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        ++i;
        while (i < line.size() && IsContinuationByte(line[i])) ++i;
        ++n;
    }
    return n;
}

void Speech::Start() {
    if (platform::Button* b = mainButton.Get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

void Speech::StartConversation(std::vector<std::string> contents, std::function<void()> finish) {
    conversationContents = std::move(contents);
    conversationIndex = -1;
    onFinishConversation = std::move(finish);
    gameObject()->SetActive(true);
    NextSpeech();
}

void Speech::NextSpeech() {
    conversationIndex += 1;
    if (conversationIndex >= static_cast<int>(conversationContents.size())) {
        FinishConversation();
        return;
    }
    currentLine = LineText(conversationContents[static_cast<size_t>(conversationIndex)]);
    // The previous line's tween must not go on writing into the box or mark the new line as
    // complete.
    textingTween.Kill();
    isTexting = true;
    if (platform::Text* t = speechText.Get()) t->SetText("");
    const int characters = CharacterCount(currentLine);
    platform::Handle<platform::Text> text = speechText;
    auto shown = std::make_shared<float>(0.0f);
    textingTween =
        platform::Tween::To(
            [shown] { return *shown; },
            [this, text, shown, characters](float v) {
                *shown = v;
                // The handle is resolved at each step, so a text object that has gone is skipped.
                // With 10 characters, v = 0.35 shows 3; v = 1 shows all 10.
                if (platform::Text* t = text.Get())
                    t->SetText(TypedPrefix(currentLine, static_cast<int>(std::floor(v * float(characters)))));
            },
            1.0f, timeDoText * static_cast<float>(CodePoints(currentLine)), this)
            .SetEase(platform::Ease::Linear)
            .OnComplete([this] {
                isTexting = false;
                timeFinish = platform::Time::time();
            });
}

void Speech::Update() {
    if (!isTexting && platform::Time::time() > timeFinish + maxTimeWait) NextSpeech();
}

void Speech::OnClick() {
    if (isTexting) {
        // Does by hand what the tween's completion would do, including the time stamp, so the
        // completed line still gets its full maxTimeWait before Update moves on.
        textingTween.Kill();
        if (platform::Text* t = speechText.Get()) t->SetText(currentLine);
        isTexting = false;
        timeFinish = platform::Time::time();
        return;
    }
    NextSpeech();
}

void Speech::FinishConversation() {
    // Taken before it runs, so one conversation reports once.
    if (auto finish = std::exchange(onFinishConversation, nullptr)) finish();
    gameObject()->SetActive(false);
}
