/*
 * Dresses a pooled icon and flies it as one tween sequence: grow, travel, recycle, report. flight_
 * holds that sequence, so a new jump or a disable can cancel it along with its pending callback.
 * SetIcon and SetSize both write the image's size, so an explicit size has to follow a native-size
 * SetIcon.
 */
#include "ui_framework/widgets/JumpIcon.h"

#include "platform/content/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/UIPosition.h"

ZOV_CONTENT_REGISTRAR(JumpIcon) =
    ZOVExtension::RecyclableObject::RegisterFields(platform::TypeRegistry::Instance()
                                                       .Component<JumpIcon>("JumpIcon")
                                                       .Field("iconImage", &JumpIcon::iconImage));

using ZOVExtension::UI::UIPosition;

void JumpIcon::SetIcon(std::shared_ptr<platform::Sprite> icon, bool setNative) {
    platform::Image* image = iconImage.Get();
    if (!image) return;
    image->SetSprite(std::move(icon));
    if (setNative) image->SetNativeSize();
}

void JumpIcon::SetSize(platform::Vector2 size) {
    platform::Image* image = iconImage.Get();
    if (!image) return;
    if (auto* rect = image->GetComponent<platform::RectTransform>()) rect->SetSizeDelta(size);
}

void JumpIcon::Jump(const platform::Vector3& collectPosition, const platform::Transform* point,
                    float timeScaleUp, float timeCollect, std::function<void()> finish) {
    // An earlier flight would otherwise keep driving the same transform and recycle the icon in
    // the middle of the new one.
    flight_.Kill();
    UIPosition::Set(transform(), collectPosition);
    transform()->SetLocalScale(platform::Vector3::Zero());
    // Read once here, so the icon does not chase a point that moves later; a null point gives the
    // zero vector.
    const platform::Vector3 end = UIPosition::Get(point);
    platform::Handle<JumpIcon> self(this);
    flight_ = platform::Tween::Sequence();
    flight_.Append(platform::Tween::Scale(transform(), 1.0f, timeScaleUp).SetEase(platform::Ease::OutBack))
        .Append(UIPosition::Move(transform(), end, timeCollect).SetEase(platform::Ease::Linear))
        .AppendCallback([self, finish = std::move(finish)] {
            // The icon is handed back before finish runs. With 0.3 s to grow and 0.5 s to travel,
            // this step comes 0.8 s after the start.
            if (JumpIcon* icon = self.Get()) icon->Recycle();
            if (finish) finish();
        });
    flight_.SetLink(this);
}

void JumpIcon::OnDisable() {
    // Parked or hidden mid-flight: the flight must not move it or call back later.
    flight_.Kill();
}
