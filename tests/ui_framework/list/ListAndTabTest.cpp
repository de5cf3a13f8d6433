/*
 * Tests lists that show records as pooled rows, and tab groups that show the record of the
 * selected tab. A list spawns rows from a template, binds one record to each and takes the rows
 * back when it displays something else, so a row may still carry state from an earlier record. A
 * tab group builds its tabs during setup from a factory function, listens to them and calls
 * Display on a selection. The test classes record these calls in counters and vectors, which the
 * tests compare with the expected sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/datas/BaseData.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/list/BaseDataView.h"
#include "ui_framework/list/ListItemView.h"
#include "ui_framework/tab/GroupGUI.h"

namespace ZOVExtension::testing {
namespace {

using namespace ZOVExtension::GUI;
using platform::UIFactory;

struct Row : BaseDataView<BaseData> {};
// Registers the three fields that MakeList sets on the template row and that the tests read back
// from spawned rows.
ZOV_CONTENT_REGISTRAR(Row) =
    RecyclableObject::RegisterFields(platform::TypeRegistry::Instance().Component<Row>("ListAndTabTest.Row"))
        .Field("nameText", &Row::nameText)
        .Field("avatarImage", &Row::avatarImage)
        .Field("setNativeSizeAvatar", &Row::setNativeSizeAvatar);

// Records the two display hooks separately: one call for a whole Display, and one call for each
// row shown by it.
class RowList : public ListItemView<Row, BaseData> {
  public:
    int displayed = 0;
    std::vector<int> shownIndexes;

  protected:
    void OnDisplayed() override { ++displayed; }
    void OnItemDisplayed(Row* /*item*/, int index) override { shownIndexes.push_back(index); }
};

std::shared_ptr<BaseData> Record(const std::string& id) {
    auto r = std::make_shared<BaseData>();
    r->ID = id;
    r->Name = "name " + id;
    r->Description = "about " + id;
    return r;
}

class ListAndTabTest : public FrameworkTest {
  protected:
    // Builds a new list and a new template on each call. Templates made with the same setting
    // share a name and therefore a pool, so rows can pass between lists of the same kind.
    RowList* MakeList(bool nativeSizeAvatar = false) {
        platform::GameObject* canvas = UIFactory::CreateCanvas("C");
        // Pools go by template name: rows of another setting get a template of their own.
        platform::GameObject* rowTemplate =
            UIFactory::CreateNode(nativeSizeAvatar ? "NativeRowTemplate" : "RowTemplate", nullptr);
        auto* row = rowTemplate->AddComponent<Row>();
        row->nameText = UIFactory::CreateText("Name", rowTemplate);
        row->avatarImage = UIFactory::CreateImage("Avatar", rowTemplate, {}, {40, 40});
        row->setNativeSizeAvatar = nativeSizeAvatar;
        // The template is only a source for rows, so it stays inactive.
        rowTemplate->SetActive(false);
        auto* list = UIFactory::CreateNode("List", canvas)->AddComponent<RowList>();
        list->itemTemplate = row;
        // Rows are the only children of the list's own node, which lets a test compare a row's
        // sibling index directly with its record index.
        list->itemParent = list->transform();
        return list;
    }
};

TEST_F(ListAndTabTest, DisplayReplacesRowsAndAddItemAppends) {
    RowList* list = MakeList();
    std::vector<std::shared_ptr<BaseData>> five, three;
    for (int i = 0; i < 5; ++i) five.push_back(Record("r" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) three.push_back(Record("s" + std::to_string(i)));
    list->Display(five);
    // Five rows return and three are used again. Reused rows can come back in another order, so
    // index, data, text and sibling position are each checked against the new records.
    list->Display(three);
    ASSERT_EQ(list->UsingItems().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Row* row = list->UsingItems()[size_t(i)].Get();
        EXPECT_EQ(row->Index(), i);
        EXPECT_EQ(row->HoldingData(), three[size_t(i)]);
        EXPECT_EQ(row->nameText->text(), "name s" + std::to_string(i));
        EXPECT_EQ(row->transform()->GetSiblingIndex(), i);  // children end in record order
    }
    EXPECT_EQ(list->displayed, 2);
    list->AddItem(Record("extra"));
    EXPECT_EQ(list->UsingItems().back()->Index(), 3);
    EXPECT_EQ(list->displayed, 2);
    // 5 + 3 = 8. The row added through AddItem is not reported to OnItemDisplayed, just as AddItem
    // does not raise the displayed count.
    EXPECT_EQ(list->shownIndexes.size(), 8u);

    // Removing a row the list does not hold does nothing; its own rows go back to the pool.
    Row* stranger = list->SpawnItem();
    list->Remove(stranger);
    // Taken after the first Remove, so the comparison below covers the outsider alone.
    const size_t before = list->UsingItems().size();
    // This row belongs to another list but comes from a template of the same name. Remove must
    // decide by the rows this list holds, not by the pool, or it would send back a row that is
    // still in use elsewhere.
    Row* outsider = MakeList()->SpawnItem();
    list->Remove(outsider);
    EXPECT_EQ(list->UsingItems().size(), before);
    EXPECT_FALSE(outsider->IsInPool);
    list->Clear();
    EXPECT_TRUE(list->UsingItems().empty());
    // An empty display still counts as a display, so the hook runs a third time.
    list->Display(std::vector<std::shared_ptr<BaseData>>{});
    EXPECT_EQ(list->displayed, 3);
}

TEST_F(ListAndTabTest, DataViewsShowTheAvatarAndClearItOnPooledRows) {
    auto pictured = Record("pictured");
    // A 64 x 32 sprite differs from the template's 40 x 40 rectangle in both directions, so the
    // size check can tell the two settings apart.
    pictured->Avatar = platform::Sprite::Create("portrait", {64, 32});
    const std::vector<std::shared_ptr<BaseData>> both = {pictured, Record("plain")};
    for (bool native : {false, true}) {
        SCOPED_TRACE(native ? "native size" : "rectangle kept");
        RowList* list = MakeList(native);
        list->Display(both);
        platform::Image* first = list->UsingItems()[0]->avatarImage.Get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->sprite(), pictured->Avatar);
        const platform::Vector2 expected = native ? platform::Vector2(64, 32) : platform::Vector2(40, 40);
        EXPECT_EQ(first->rectTransform()->sizeDelta(), expected);
        EXPECT_EQ(list->UsingItems()[1]->avatarImage->sprite(), nullptr);

        // The row that showed the picture comes back from the pool for a record without one.
        list->Display(std::vector<std::shared_ptr<BaseData>>{Record("plain again")});
        // A record without an avatar must actively clear the image, because a pooled row keeps the
        // sprite it showed last.
        EXPECT_EQ(list->UsingItems()[0]->avatarImage->sprite(), nullptr);
    }
}

class Tab : public BaseTab<BaseData> {};

// Supplies records and titles from plain members, which a test fills before setup, and logs the ID
// of each displayed record so that the order of selections can be compared.
class Tabs : public GroupGUI<BaseData> {
  public:
    std::vector<std::shared_ptr<BaseData>> records;
    std::vector<std::string> titles;
    std::vector<std::string> shown;
    std::vector<std::shared_ptr<BaseData>> Datas() const override { return records; }
    std::vector<std::string> Titles() const override { return titles; }
    void Display(const std::shared_ptr<BaseData>& d) override { shown.push_back(d->ID); }
};

TEST_F(ListAndTabTest, TabsSelectAndShortTitleListsAreSafe) {
    platform::GameObject* root = UIFactory::CreateCanvas("Shop");
    root->AddComponent<Animation::GUIAnim>();
    root->SetActive(false);
    auto* group = root->AddComponent<Tabs>();
    group->records = {Record("a"), Record("b"), Record("c")};
    // Two titles for three records: the third tab must get an empty text and not read past the
    // end. The underscore in the first title becomes a line break.
    group->titles = {"Hot_Items", "New"};
    group->tabsParent = root->transform();
    // Called during setup to make a tab under the given parent. The records, titles, parent and
    // this function must be in place before EnsureSetUp.
    group->tabTemplate = [](platform::Transform* parent) {
        platform::GameObject* go = UIFactory::CreateButton("Tab", parent->gameObject())->gameObject();
        auto* tab = go->AddComponent<Tab>();
        tab->titleText = UIFactory::CreateText("Title", go);
        return tab;
    };
    group->EnsureSetUp();
    ASSERT_EQ(group->tabs.size(), 3u);
    EXPECT_EQ(group->tabs[0]->titleText->text(), "Hot\nItems");
    EXPECT_EQ(group->tabs[2]->titleText->text(), "");

    group->Open();
    rt.Step();  // tab buttons hook their clicks at their first frame
    EXPECT_EQ(group->shown, (std::vector<std::string>{"a"}));
    // Clicking works only after the step above has hooked the buttons. A repeated selection adds
    // no second "a" to the log.
    group->tabs[0]->GetComponent<platform::Button>()->Click();  // already selected: nothing
    group->tabs[1]->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(group->shown, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(group->tabs[0]->isSelected);
    group->SetTab(7);  // out of range: ignored
    group->Close();
    // No frame runs between this call and the check, so the first tab is selected inside Open,
    // even though the second tab was selected before closing.
    group->Open();  // every opening selects the first tab again
    EXPECT_EQ(group->shown, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(ListAndTabTest, GroupDestroyedBeforeItsTabFiresIsNotCalled) {
    platform::GameObject* strip = UIFactory::CreateCanvas("TabStrip");  // the tabs live outside the group
    platform::GameObject* root = UIFactory::CreateCanvas("Shop");
    root->AddComponent<Animation::GUIAnim>();
    root->SetActive(false);
    auto* group = root->AddComponent<Tabs>();
    group->records = {Record("a"), Record("b")};
    group->tabsParent = strip->transform();
    // These tabs have no title text and the group has no titles, so setup must accept both being
    // absent.
    group->tabTemplate = [](platform::Transform* parent) {
        return UIFactory::CreateButton("Tab", parent->gameObject())->gameObject()->AddComponent<Tab>();
    };
    group->EnsureSetUp();
    ASSERT_EQ(group->tabs.size(), 2u);
    // A handle can be tested after objects are destroyed, unlike a raw pointer. The cast holds
    // because the factory above creates Tab components.
    platform::Handle<Tab> second = static_cast<Tab*>(group->tabs[1].Get());
    rt.Step();  // tab buttons hook their clicks at their first frame
    // Destroys the group but not the strip, so the tabs survive with nobody to notify. The step
    // completes the removal before the click.
    platform::Destroy(root);
    rt.Step();
    ASSERT_TRUE(second);
    second->GetComponent<platform::Button>()->Click();  // no group left to tell
    EXPECT_FALSE(second->isSelected);
    // With no listeners left, the group removed its subscription when it was destroyed, so the
    // click above could not reach a dead object.
    EXPECT_EQ(second->OnSelect.Count(), 0u);
}

}  // namespace
}  // namespace ZOVExtension::testing
