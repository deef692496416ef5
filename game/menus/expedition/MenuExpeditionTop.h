#pragma once

#include "engine/base/DateTime.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace VQX {
class ButtonController;
class ExpeditionPointData;
class ExpeditionTeam;
class TextController;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

class MenuExpeditionCtrl;

// The expedition menu's top: a row for each area open now, marked out or returned by the team's return date on the
// device's clock, the counts of teams out and owned, and the selected area's panel with its duration, recommended
// stat and possible drops.
class MenuExpeditionTop : public MenuScene {
public:
    enum class Step { None, Top };
    static constexpr int DropSlotNum = 10;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Selects the area whose master id is the label; an empty label clears the selection.
    void _OnArea(const std::string& label);
    Step NowStep() const { return step; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // One area row; its markers follow the team on the area.
    struct AreaItem {
        enum class State { None, Expedition, Return };

        Ref<GameObject> topGO;
        Ref<ButtonController> btnCtrl;
        Ref<GameObject> finishGO;
        Ref<GameObject> progressGO;
        Ref<GameObject> selectedGO;
        std::shared_ptr<ExpeditionPointData> areaInfo;
        std::shared_ptr<ExpeditionTeam> team;
        State state = State::None;

        void TeamData(std::shared_ptr<ExpeditionTeam> newTeam, DateTime now);
        void SetState(State newState);
        void Update(DateTime now);
    };

    // The panel of an area that has no team out.
    struct PopWindowNormal {
        Ref<GameObject> topGO;
        Ref<TextController> textExpedition;
        Ref<TextController> textTime;
        Ref<TextController> textPrm;
        std::array<Ref<UIIconLoader>, DropSlotNum> matItemList{};
        Ref<ButtonController> btnCancel;
        Ref<ButtonController> btnSelect;

        void SetData(const std::shared_ptr<ExpeditionPointData>& area);
    };

    void BuildAreaRows();
    void RefreshAreaButton();
    void WriteCounts();
    void _OnDeparture();
    bool IsIdle() const;

    Step step = Step::None;
    Ref<MenuExpeditionCtrl> expCtrl;
    Ref<GameObject> areaItemGO;
    std::vector<AreaItem> areaItemList;
    PopWindowNormal popNormal;
    Ref<TextController> textOut;
    Ref<TextController> textOwned;
    std::shared_ptr<ExpeditionPointData> selectAreaInfo;
};

} // namespace VQX::Menu
