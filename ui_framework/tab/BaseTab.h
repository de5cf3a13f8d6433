/*
 * Keeps one tab's record, title and selected look, and reports clicks without acting on them.
 * OnClick only raises OnSelect; the look changes when a listener such as GroupGUI answers with
 * SetSelect, which raises nothing itself and so cannot loop back.
 */
#pragma once
// A tab button of a tab group: a click on a tab that is not selected raises OnSelect.

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

template <class T>
class BaseTab : public platform::Component {
  public:
    platform::Handle<platform::Text> titleText;
    platform::Handle<platform::Image> bgImage;
    std::shared_ptr<platform::Sprite> selectedSprite;
    std::shared_ptr<platform::Sprite> unselectedSprite;
    bool setBGNativeSize = false;
    bool isSelected = false;
    platform::Event<BaseTab<T>*> OnSelect;

    const std::shared_ptr<T>& Data() const { return data_; }

    virtual void OnClick() {
        if (isSelected) return;
        OnSelect.Invoke(this);
    }
    virtual void SetData(std::shared_ptr<T> data) { data_ = std::move(data); }

    void SetSelect(bool select) {
        isSelected = select;
        if (auto* bg = bgImage.Get()) {
            bg->SetSprite(select ? selectedSprite : unselectedSprite);
            // Runs after every sprite change because the two sprites may differ in size.
            if (setBGNativeSize) bg->SetNativeSize();
        }
    }
    // Every "_" becomes a line break.
    void SetTitle(std::string title) {
        for (char& c : title)
            if (c == '_') c = '\n';
        if (auto* t = titleText.Get()) t->SetText(std::move(title));
    }

  protected:
    void Start() override {
        // The lambda calls the virtual OnClick, so a derived tab's override takes effect without
        // registering again. An object without a Button gets no listener.
        if (auto* b = GetComponent<platform::Button>()) b->onClick.AddListener(this, [this] { OnClick(); });
    }

  private:
    std::shared_ptr<T> data_;
};
