#include "world_objects/toggler/TogglerGroup.h"

#include "platform/core/Scratch.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(TogglerGroup, "TogglerGroup")
    .Field("toggles", &TogglerGroup::toggles)
    .Field("openSound", &TogglerGroup::openSound)
    .Field("closeSound", &TogglerGroup::closeSound);

void TogglerGroup::Open(std::function<void()> finish) {
    Change(true, std::move(finish));
}

void TogglerGroup::Close(std::function<void()> finish) {
    Change(false, std::move(finish));
}

void TogglerGroup::SetState(bool state) {
    // A copy (a member may change the list), on a scratch list: barriers turn their groups every lock.
    platform::ScratchVector<platform::Handle<BaseToggler>> members;
    members->assign(toggles.begin(), toggles.end());
    for (const auto& h : *members)
        if (BaseToggler* t = h.Get()) t->SetState(state);
}

void TogglerGroup::Change(bool open, std::function<void()> finish) {
    const auto& sound = open ? openSound : closeSound;
    if (sound)
        if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(sound);

    // A fresh count per call: an older call's members that were cut short never bring it home, while
    // this one still finishes. Each member counts once, however often it reports.
    std::vector<platform::Handle<BaseToggler>> members;
    for (const auto& h : toggles)
        if (h) members.push_back(h);
    struct Count {
        size_t waiting = 0;
        std::function<void()> finish;
    };
    auto count = std::make_shared<Count>(Count{members.size(), std::move(finish)});
    if (members.empty()) {
        // Nothing to wait for: report now, or a house with no visuals would hold its caller for ever.
        if (count->finish) count->finish();
        return;
    }
    for (const auto& h : members) {
        BaseToggler* t = h.Get();
        if (!t) {
            // Destroyed by an earlier member's change in this same call.
            if (--count->waiting == 0 && count->finish) std::exchange(count->finish, nullptr)();
            continue;
        }
        auto step = [count, reported = std::make_shared<bool>(false)] {
            if (*reported || count->waiting == 0) return;
            *reported = true;
            if (--count->waiting == 0 && count->finish) std::exchange(count->finish, nullptr)();
        };
        if (open)
            t->Open(step);
        else
            t->Close(step);
    }
}
