#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Shows the items that units have become because the player had them already. A screen loads it with LoadSysWindow.
class SysCmnOverlapItemDialogWindow : public SysCmnDialogWindow {
public:
    struct Settings {
        // Keeps only a reward that was converted.
        void AddData(const std::shared_ptr<UserRewardData>& reward);

        RecordList<UserRewardData> rewardList;
    };

    void DialogOpen(const RecordList<UserRewardData>& rewardList);
    void DialogClose();

protected:
    void OnCreate() override;

private:
    RowList rows;
};

} // namespace VQX::Menu
