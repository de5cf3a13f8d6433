#include <gtest/gtest.h>

#include "platform/content/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

using GraphicColorCloneTest = RuntimeTest;

// Pooled rows and screens are clones of live templates: a tinted image or a coloured label must keep its
// colour in the copy.
TEST_F(GraphicColorCloneTest, ClonesKeepImageAndTextColours) {
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    Image* image = UIFactory::CreateImage("Row", canvas);
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
    Text* label = UIFactory::CreateText("Label", image->gameObject(), "Price");
    label->SetColor(Color::Red());

    GameObject* copy = Instantiate(image->gameObject(), canvas->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Image>()->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    Text* copiedLabel = copy->GetComponentInChildren<Text>();
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->color(), Color::Red());
    EXPECT_EQ(copiedLabel->text(), "Price");
}

}  // namespace
}  // namespace platform::testing
