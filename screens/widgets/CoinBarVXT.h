#pragma once
// The coin bar: the current world's money, kept up to date, with coins flying in from `getCoinPosition`
// whenever money is gained with coin icons.

#include <memory>
#include <string>

#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "ui_framework/widgets/GetPointBar.h"

class CoinBarVXT : public platform::RegisteredComponent<CoinBarVXT> {
  public:
    platform::Handle<platform::Text> coinText;
    platform::Handle<ZOVExtension::UI::GetPointBar> getPoint;
    platform::Handle<platform::Transform> getCoinPosition;  // where the coins start

    // The money text of value.
    void UpdateValue(const ZOVExtension::BigNumber& value);
    // quantity coin icons jump out at getCoinPosition and fly into the bar.
    void OnGetCoin(const ZOVExtension::BigNumber& amount, int quantity);
    // A world has finished loading: shows its money.
    void OnLoadWorld(const WorldDataVXT* world);

    // The world being played (the world loader's; before its first load, the stored selected world);
    // null before the lists are in.
    static std::shared_ptr<WorldDataVXT> CurrentWorld();

  protected:
    void Start() override;

  private:
    std::string shownText_;
};
