#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <memory>
#include <string>

namespace VQX {
class ButtonController;
class GaugeController;
class ImageAssetController;
class TextController;
class UserNestInvasionData;
} // namespace VQX

// The three kinds of row of the nest-invasion list: a nest to search, a boss found and a run whose result waits. Each
// only shows its record; the list screen decides what a tap does. The buttons carry the record's place in the store.
namespace VQX::Menu {

struct UIMenuNestInvasionListItemBase {
    explicit UIMenuNestInvasionListItemBase(Ref<GameObject> row);

    bool IsFree() const { return data == nullptr; }
    void Clear();
    void ShowRankingAndMode(const UserNestInvasionData& record) const;
    // The name of the one who found the nest; "-" when nobody among the participants is the host.
    static std::string DiscovererName(const UserNestInvasionData& record);

    Ref<GameObject> topGO;
    Ref<ButtonController> button;
    Ref<ButtonController> detailButton;
    Ref<TextController> textTitle;
    Ref<GameObject> newIconGO;
    Ref<GameObject> rankingGO;
    Ref<TextController> textMode; // none on a boss row
    std::shared_ptr<UserNestInvasionData> data;
};

struct UIMenuNestInvasionQuestListItem : UIMenuNestInvasionListItemBase {
    explicit UIMenuNestInvasionQuestListItem(Ref<GameObject> row);
    void SetData(std::shared_ptr<UserNestInvasionData> record);

    Ref<GameObject> itemGO;
    Ref<TextController> textNeed;
    Ref<TextController> textHeld;
    Ref<ImageAssetController> itemIcon;
    Ref<GameObject> darkGO;
};

struct UIMenuNestInvasionBossListItem : UIMenuNestInvasionListItemBase {
    explicit UIMenuNestInvasionBossListItem(Ref<GameObject> row);
    void SetData(std::shared_ptr<UserNestInvasionData> record);
    // The time left; the screen calls it every frame while the row shows a record.
    void UpdateTime() const;

    Ref<TextController> textDiscoverer;
    Ref<TextController> textTime;
    Ref<TextController> textMembers;
    Ref<GaugeController> lifeGauge;
};

struct UIMenuNestInvasionReportListItem : UIMenuNestInvasionListItemBase {
    explicit UIMenuNestInvasionReportListItem(Ref<GameObject> row);
    void SetData(std::shared_ptr<UserNestInvasionData> record);

    Ref<TextController> textDiscoverer;
    Ref<TextController> textMembers;
    Ref<GameObject> darkGO;
};

} // namespace VQX::Menu
