/*
 * Checks how camera sizes follow the screen, first through the static ratio helpers and then
 * through the component that applies the ratio to a camera. The component reads the camera's
 * values when it is added, keeps them as its defaults and multiplies them by the screen ratio, so
 * the screen size and the camera must be set up before it.
 */
#include <gtest/gtest.h>

#include "framework/common/camera/AutoSizeCamera.h"
#include "framework/extensions/CameraExtension.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

class CameraExtensionTest : public FrameworkTest {
  protected:
    void TearDown() override {
        // The screen size is static state and would otherwise carry over into the next test.
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
};

TEST_F(CameraExtensionTest, RatiosAgainstTheReferenceScreen) {
    struct Case {
        int width, height;
        AutoSizeMatchType match;
        float current, ratio;
    };
    const platform::Vector2 reference{1920, 1080};
    // The ratio is the current aspect divided by the reference aspect, and Height turns both over:
    // for 2400x1080, 0.45 / 0.5625 = 0.8, where Width gives 2.2222 / 1.7778 = 1.25.
    for (const Case& c : {Case{1920, 1080, AutoSizeMatchType::Width, 1920.0f / 1080.0f, 1.0f},
                          Case{2400, 1080, AutoSizeMatchType::Width, 2400.0f / 1080.0f, 1.25f},
                          Case{2400, 1080, AutoSizeMatchType::Height, 1080.0f / 2400.0f, 0.8f},
                          Case{1080, 1920, AutoSizeMatchType::Width, 1080.0f / 1920.0f, 0.31640625f}}) {
        platform::Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(CameraExtension::GetCurrentRatio(c.match), c.current) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(CameraExtension::GetSizeRatioByScreen(c.match, reference), c.ratio)
            << c.width << "x" << c.height;
    }
    EXPECT_FLOAT_EQ(CameraExtension::GetDefaultRatio(AutoSizeMatchType::Height, {1920, 1080}), 0.5625f);
}

TEST_F(CameraExtensionTest, OrthographicSizeGivesTheVisibleArea) {
    platform::Screen::SetSize(1920, 1080);
    auto* cam = platform::GameObject::Create("Cam")->AddComponent<platform::Camera>();
    cam->orthographicSize = 5.0f;
    const platform::Vector2 size = CameraExtension::GetSize(cam);
    // Orthographic size is half the visible height, so 5 gives 10 units up and 10 * 16 / 9, about
    // 17.78, across.
    EXPECT_FLOAT_EQ(size.x, 10.0f * 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(size.y, 10.0f);
}

TEST_F(CameraExtensionTest, AutoSizeScalesTheAuthoredValuesOnceAtCreation) {
    platform::Screen::SetSize(2400, 1080);
    platform::GameObject* go = platform::GameObject::Create("Cam");
    auto* cam = go->AddComponent<platform::Camera>();
    cam->orthographicSize = 4.0f;
    cam->fieldOfView = 40.0f;
    // Adding the component does the scaling at once: the ratio is 1.25, so 4 becomes 5 and 40
    // becomes 50.
    auto* autoSize = go->AddComponent<AutoSizeCamera>();
    EXPECT_EQ(autoSize->mainCamera.Get(), cam);
    EXPECT_FLOAT_EQ(autoSize->defaultOrthoSize, 4.0f);
    EXPECT_FLOAT_EQ(autoSize->defaultFieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f);

    // A later resize is not followed; an explicit update starts again from the authored values.
    platform::Screen::SetSize(1920, 1080);
    rt.Run(3);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f);
    autoSize->UpdateSize();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40.0f);
}

TEST_F(CameraExtensionTest, AutoSizeWithoutACameraDoesNothing) {
    auto* autoSize = platform::GameObject::Create("NoCam")->AddComponent<AutoSizeCamera>();
    EXPECT_TRUE(autoSize->mainCamera.IsNone());
    // An explicit update must also return quietly when no camera was found.
    autoSize->UpdateSize();
}

}  // namespace
}  // namespace ZOVExtension::testing
