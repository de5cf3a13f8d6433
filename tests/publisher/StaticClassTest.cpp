/*
 * Checks how an aspect ratio is sorted into device types, and what the more-games action does with
 * a stored link. The first test needs no runtime. The others use the publisher fixture for
 * preferences and camera, and replace the application's opener so that links are collected instead
 * of opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "publisher/StaticClass.h"
#include "tests/publisher/PublisherFixture.h"

namespace API::testing {
namespace {

TEST(StaticClassTest, DeviceTypeFromAspect) {
    // Portrait ratios get the type of their inverse: 0.75 is 1 / 1.333 and so Tablet, 0.46 is
    // about 1 / 2.17 and so Long. The Long limit of 2.0 is inclusive.
    const std::pair<float, DeviceType> cases[] = {
        {2.1f, DeviceType::Long},
        {2.0f, DeviceType::Long},
        {1.5f, DeviceType::Tablet},
        {4.0f / 3.0f, DeviceType::Tablet},
        {1.7777f, DeviceType::Normal},
        {1.775f, DeviceType::Normal},
        {1.2f, DeviceType::Normal},
        {1.0f, DeviceType::Normal},
        {0.46f, DeviceType::Long},
        {0.5f, DeviceType::Long},
        {0.75f, DeviceType::Tablet},
        {0.5625f, DeviceType::Normal},
        {40.0f / 71.0f, DeviceType::Normal},
    };
    for (const auto& [aspect, type] : cases) EXPECT_EQ(StaticClass::GetDeviceType(aspect), type) << aspect;
}

class StaticClassStoreTest : public PublisherTest {
  protected:
    StaticClassStoreTest() {
        platform::Application::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener holds this, so it is removed before the list it writes to is destroyed.
    ~StaticClassStoreTest() override { platform::Application::SetOpener(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(StaticClassStoreTest, MoreGameOpensOnlyAStoredWebLinkElseRates) {
    StaticClass::MoreGame();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("IsRate", 0), 1);

    // Cleared so that the last check can show that neither of the two links below led to rating.
    platform::PlayerPrefs::SetInt("IsRate", 0);
    StaticClass::SetMoreGameLink("https://example.com/more");
    StaticClass::MoreGame();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/more"});
    EXPECT_EQ(platform::PlayerPrefs::GetString("MoreGame", ""), "https://example.com/more");

    // A stored link of another scheme is never handed on.
    opened.clear();
    StaticClass::SetMoreGameLink("file:///home/user/.ssh/id_rsa");
    StaticClass::MoreGame();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("IsRate", 0), 0);
}

TEST_F(StaticClassStoreTest, CurrentDeviceTypeFollowsTheMainCameraAspect) {
    EXPECT_EQ(StaticClass::GetCurDeviceType(), DeviceType::Normal);  // no camera
    // The tag is what makes this the main camera; the name alone is not relied on.
    Spawn<platform::Camera>("Main Camera")->gameObject()->SetTag("MainCamera");
    // 2100 / 1000 is 2.1, hence Long; 1500 / 2000 below is 0.75, hence Tablet.
    platform::Screen::SetSize(2100, 1000);
    EXPECT_EQ(StaticClass::GetCurDeviceType(), DeviceType::Long);
    platform::Screen::SetSize(1500, 2000);
    EXPECT_EQ(StaticClass::GetCurDeviceType(), DeviceType::Tablet);
    // The screen size is static and would otherwise carry over into later tests.
    platform::Screen::Reset();
}

}  // namespace
}  // namespace API::testing
