/*
 * Drives a health bar purely from the health's events, subscribed once in Start. A hit raises
 * OnHPChanged before OnTakeDamage, so the fill is already right when the bar appears.
 */
#include "characters/health/HealthBarVXT.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(HealthBarVXT, "HealthBarVXT")
    .Field("health", &HealthBarVXT::health)
    .Field("fillImage", &HealthBarVXT::fillImage)
    .Field("timeOff", &HealthBarVXT::timeOff)
    .Field("lastTimeInteract", &HealthBarVXT::lastTimeInteract);

void HealthBarVXT::Start() {
    if (HealthVXT* h = health.Get()) {
        // The bar hides its own object; the subscriptions live on with the component.
        Own(h->OnHPChanged.Subscribe([this](int current, int maximum) {
            // 30 of 120 hit points fill a quarter; a maximum of 0 gives an empty bar instead of a
            // division by zero.
            if (platform::Image* fill = fillImage.Get())
                fill->SetFillAmount(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum)
                                                : 0.0f);
        }));
        Own(h->OnDeath.Subscribe([this](platform::Transform*) { gameObject()->SetActive(false); }));
        Own(h->OnTakeDamage.Subscribe([this](platform::Transform*, int) { gameObject()->SetActive(true); }));
    }
    gameObject()->SetActive(false);
}
