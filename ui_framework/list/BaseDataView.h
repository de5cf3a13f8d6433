#pragma once
// A row that shows a data record's name, description and picture.

#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/list/ItemView.h"

namespace ZOVExtension::GUI {

template <class T>
class BaseDataView : public ItemView<T> {
  public:
    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Text> descriptionText;
    platform::Handle<platform::Image> avatarImage;
    bool setNativeSizeAvatar = false;

    void SetData(std::shared_ptr<T> data, int idx) override {
        ItemView<T>::SetData(data, idx);
        if (!data) return;
        if (auto* t = nameText.Get()) t->SetText(data->Name);
        if (auto* t = descriptionText.Get()) t->SetText(data->Description);
        if (auto* img = avatarImage.Get()) {
            // Rows are pooled: a record without a picture must clear the one the row showed before.
            img->SetSprite(data->Avatar);
            if (setNativeSizeAvatar) img->SetNativeSize();
        }
    }
};

}  // namespace ZOVExtension::GUI
