#pragma once
// Consent page addresses of the publisher settings. Read by no code of the game.

#include <string>

namespace API {

struct PublishConsentSettings {
    std::string PrivacyPolicyUrl;
    std::string TermOfServiceUrl;
};

}  // namespace API
