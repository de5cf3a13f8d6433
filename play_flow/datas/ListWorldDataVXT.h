#pragma once
// The world list, in the order of the world-selection screen, and the selected world.

#include <memory>
#include <string>
#include <string_view>

#include "framework/datas/ListBaseData.h"
#include "play_flow/datas/WorldDataVXT.h"

class ListWorldDataVXT : public ZOVExtension::ListBaseData<WorldDataVXT> {
  public:
    // Stored under selected_id_key; default the ID of the first world (empty for an empty list). The setter
    // only stores.
    std::string SelectedWorldID() const;
    void SetSelectedWorldID(std::string_view id);
    // The world with the selected ID; null when no world has it (a world removed from the list).
    std::shared_ptr<WorldDataVXT> GetCurrentWorld() const { return GetData(SelectedWorldID()); }

    std::string selected_id_key = "selected_world_id";
};
