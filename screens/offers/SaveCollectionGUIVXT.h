#pragma once
// The skin collection (a pause popup): each opening adds one step to the collection progress of the first
// skin that is still locked, fills its bar from the old share to the new one and unlocks the skin once the
// progress is complete; the skin can also be owned at once for a rewarded ad. With every skin unlocked it
// shows its no-skin group instead. The bar and its percentage run on real time; their tweens die with the
// popup however it closes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "ui_framework/gui/BasePauseGUI.h"

class SaveCollectionGUIVXT
    : public platform::RegisteredComponent<SaveCollectionGUIVXT, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "SaveCollectionGUIVXT";
    static constexpr char kPlacementPrefix[] = "get_skin_";
    // Seconds of real time the bar and its percentage take to reach the new share.
    static constexpr float kFillSeconds = 0.5f;

    // Template values. Every button of nextButton closes the popup.
    std::vector<platform::Handle<platform::Button>> nextButton;
    platform::Handle<platform::Button> getSkinButton;
    platform::Handle<platform::GameObject> skinGroup;
    platform::Handle<platform::GameObject> noSkinGroup;
    std::vector<platform::Handle<platform::Image>> skinImages;
    platform::Handle<platform::Image> skinProgressImage;
    platform::Handle<platform::Text> skinProgressText;
    std::vector<platform::Handle<platform::GameObject>> fullProgressObjects;
    std::vector<platform::Handle<platform::GameObject>> inProgressObjects;

    // The skin of this opening: the first locked one, none when all are unlocked.
    std::shared_ptr<SkinDataVXT> nextSkin;

    void SetUp() override;
    void Open() override;
    void Close() override;
    // One progress step for the skin (the no-skin group without one).
    void SetUpSkin(const std::shared_ptr<SkinDataVXT>& skin);
    void ActiveGroup(bool inProgress);
    void GetSkin();
    // "{0}%" with share x 100 rounded to the nearest integer, halves to even.
    static std::string PercentText(float share);

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void KillTweens();

    platform::TweenHandle fillTween_;
    platform::TweenHandle textTween_;
    int opening_ = 0;
};
