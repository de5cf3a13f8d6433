#include "screens/play/CheatingGroupVXT.h"

#include "platform/core/GameObject.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(CheatingGroupVXT, "CheatingGroupVXT").Field("goButton", &CheatingGroupVXT::goButton);

void CheatingGroupVXT::Start() {
    // The test switch exists only in developer builds; elsewhere the panel never shows.
#ifdef ZOV_DEV_SHORTCUTS
    const API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    gameObject()->SetActive(ads && ads->IsCheating);
#else
    gameObject()->SetActive(false);
#endif
    if (platform::Button* b = goButton.Get()) b->onClick.AddListener(this, [] {});
}
