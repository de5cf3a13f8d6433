/*
 * Checks which addresses may be handed to the system for opening. The real opener is replaced by
 * one that records its calls, so each case can check both the answer of OpenURL() and whether the
 * address got as far as the opener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/Application.h"

namespace platform {
namespace {

TEST(ApplicationTest, OpensOnlyAbsoluteWebAddresses) {
    std::vector<std::string> opened;
    Application::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The scheme must be http or https in either letter case, followed by a host. Spaces and line
    // breaks are refused wherever they stand, as are other schemes.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/store/apps/details?id=com.zov.game", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/x", true},
        {"", false},
        {"example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"ftp://example.com", false},
    };
    for (const auto& [url, ok] : cases) {
        opened.clear();
        EXPECT_EQ(Application::OpenURL(url), ok) << url;
        EXPECT_EQ(opened.size(), ok ? 1u : 0u) << url;
    }
    // The opener is global and holds a reference to the local list, so it must be removed before
    // the list goes away.
    Application::SetOpener(nullptr);
}

}  // namespace
}  // namespace platform
