#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseUserMixedData;

// The public summary of a player.
class UserPlayerMixedData : public PlayerRecord<UserPlayerMixedData> {
public:
    void SetData(const ResponseUserMixedData& row);
    // Both leave the two dates as they are; clearing also leaves the review flag.
    void Copy(const UserPlayerMixedData& source);
    void Clear();

    int TitleEquipedNum() const { return static_cast<int>(titleEquipedList.size()); }
    std::shared_ptr<MASTER_DATA_TITLE> GetEquipedTitleData(int index) const;
    std::shared_ptr<MASTER_DATA_TITLE> GetEquipedTitleData_ByType(GameDefine::ETitleType type) const;
    // The title plate: that of a standalone title, or else of the front and back halves together.
    std::string TitleEquipedName() const;
    std::string TitleEquipedBGImageID() const;

    PlayerText UserName;
    PlayerText UserComment;
    PlayerText LastLoginData; // a date, as the server wrote it
    PlayerText LastActiveData;
    PlayerInt Rank;
    PlayerInt Exp;
    PlayerInt RemainExp; // to the next rank
    PlayerInt ReviewInduction;

private:
    MasterList<MASTER_DATA_TITLE> titleEquipedList;
};

} // namespace VQX
