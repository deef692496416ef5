#pragma once

#include "game/data/wire/quests/EventRecords.h"
#include "game/ui/menu/MenuScene.h"

#include <vector>

namespace VQX {
class TextController;
} // namespace VQX

namespace VQX::Menu {

class questEventMenuController;

// The rewards of an event's ranking, one row per band of places, over the page with the player's points and place.
class questEventRankingReward : public MenuScene {
public:
    using eventRankingReward = questEventConnection::eventRankingReward;

    Task StartUp(SceneArgs arguments) override;

    // One row per band, in the order given.
    void setRankingRewardList(const std::vector<eventRankingReward>& bands);
    // "3位" for a band of one place, "4～10位" for a wider one.
    static std::string BandText(const eventRankingReward& band);

protected:
    void OnCreate() override;

private:
    void BindClose();
    void ShowOwnStanding() const;
    void ClearRows();

    Ref<questEventMenuController> qCon;
    Ref<GameObject> rowBase;
    Ref<TextController> pointText;
    Ref<TextController> rankText;
    std::vector<Ref<GameObject>> rows;
};

} // namespace VQX::Menu
