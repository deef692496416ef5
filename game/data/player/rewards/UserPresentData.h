#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseItemSetData;

// What kind of thing is given, which one, and how many. The content is a master id.
class UserPresentData : public PlayerRecord<UserPresentData> {
public:
    void SetData(GameDefine::EPresentType type, const std::string& content, const std::string& option, int num,
                 int overNum = 0);
    // With the type as the keyword that replies use.
    void SetData(std::string_view type, const std::string& content, const std::string& option, int num,
                 int overNum = 0);
    // After `SetData`, for the few presents that have members, or turn into another. `None` is no conversion.
    void SetItemSet(const std::vector<ResponseItemSetData>& rows);
    void SetConversion(GameDefine::EPresentType type, const std::string& content, int num);
    void SetPresentNum(int num) { PresentNum = num; }
    // The copy shares no present with its source.
    void Copy(const UserPresentData& source);

    bool IsEmpty() const { return PresentNum() < 1; }
    bool IsOverNum() const { return OverNum() > 0; }
    bool IsSetConversion() const { return conversionData != nullptr; }
    const std::shared_ptr<UserPresentData>& ConversionData() const { return conversionData; }
    bool IsItemSet() const { return PresentType() == GameDefine::EPresentType::Item && !itemSetList.empty(); }
    int ItemSetNum() const { return static_cast<int>(itemSetList.size()); }
    std::shared_ptr<UserPresentData> GetItemSetData_ByIndex(int index) const;

    PlayerValue<GameDefine::EPresentType> PresentType = GameDefine::EPresentType::None;
    PlayerText PresentContent;
    PlayerText PresentOption;
    PlayerInt PresentNum;
    PlayerInt OverNum; // the part of the amount that the player has no room for

private:
    std::shared_ptr<UserPresentData> conversionData;
    RecordList<UserPresentData> itemSetList;
};

} // namespace VQX
