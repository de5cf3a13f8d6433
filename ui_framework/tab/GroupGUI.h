#pragma once
// A popup with one tab per record: builds the tabs at set-up, selects tab OpenTabIndex at every opening and
// hands the selected tab's record to Display.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "ui_framework/gui/BasePopupGUI.h"
#include "ui_framework/tab/BaseTab.h"

// Builds one tab object (a copy of the tab template) under the parent. The default clones nothing and
// returns null; a group sets it to its template's builder.
template <class T>
using TabFactory = std::function<BaseTab<T>*(platform::Transform* parent)>;

template <class T>
class GroupGUI : public ZOVExtension::GUI::BasePopupGUI {
  public:
    TabFactory<T> tabTemplate;
    platform::Handle<platform::Transform> tabsParent;
    std::vector<platform::Handle<BaseTab<T>>> tabs;
    platform::Handle<BaseTab<T>> selectedTab;

    void SetUp() override {
        BasePopupGUI::SetUp();
        SetDatas(Datas());
    }
    void Open() override {
        BasePopupGUI::Open();
        SetTab(OpenTabIndex());
    }

    virtual std::vector<std::shared_ptr<T>> Datas() const = 0;
    virtual std::vector<std::string> Titles() const = 0;
    virtual void Display(const std::shared_ptr<T>& data) = 0;
    virtual int OpenTabIndex() const { return 0; }
    virtual void GoTo(float /*position*/) {}

    // Out of range: ignored.
    void SetTab(int index) {
        if (index < 0 || index >= int(tabs.size())) return;
        if (BaseTab<T>* tab = tabs[size_t(index)].Get()) SetSelectedTab(tab);
    }
    void SetPosition(float position) { GoTo(position); }

    void SetDatas(const std::vector<std::shared_ptr<T>>& datas) {
        const std::vector<std::string> titles = Titles();
        for (size_t i = 0; i < datas.size(); ++i) {
            BaseTab<T>* tab = tabTemplate ? tabTemplate(tabsParent.Get()) : nullptr;
            if (!tab) continue;
            // Keyed by this group, which the event holds as a handle: a group gone before its tabs is not
            // called.
            tab->OnSelect.Add(this, [this](BaseTab<T>* t) { OnSelectTab(t); });
            tab->SetData(datas[i]);
            // Fewer titles than records: the rest get an empty title.
            tab->SetTitle(i < titles.size() ? titles[i] : std::string{});
            tabs.emplace_back(tab);
        }
    }

    void OnSelectTab(BaseTab<T>* tab) { SetSelectedTab(tab); }

    void SetSelectedTab(BaseTab<T>* tab) {
        if (!tab) return;
        if (BaseTab<T>* previous = selectedTab.Get()) previous->SetSelect(false);
        selectedTab = tab;
        tab->SetSelect(true);
        Display(tab->Data());
    }
};
