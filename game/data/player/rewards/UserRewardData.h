/*
 * Keeps two presents side by side, the one a source lists and the one it was turned into, and
 * answers questions about the reward from that pair. The SetData overloads take the rows of the
 * different sources, and the ranking one also takes its first and last place as arguments. The
 * Expect accessors read the listed present, while the Actual accessors go through
 * ActualPresentData, which prefers the converted present when it has content. Both presents must
 * stay non-null, as the accessors follow the pointers without a test.
 */
#pragma once

#include "game/data/player/rewards/UserPresentData.h"

namespace VQX {

struct ResponseGachaRewardData;
struct ResponseMissionRewardData;
struct ResponseNestInvasionClearRewardData;
struct ResponseNestInvasionDiscoverRewardData;
struct ResponseNestInvasionRankingRewardData;
struct ResponseNestInvasionTreasureRewardData;
struct ResponseRaidQuestRewardData;
struct ResponseRewardConversionDataBase;
struct ResponseRewardDataBase;

// A reward: the present that its source lists, and the one that it was turned into on receipt, if any.
class UserRewardData : public PlayerRecord<UserRewardData> {
public:
    // How many limit breaks some rewards give one unit.
    struct UnitLimitBreakInfo {
        std::string unitMasterID;
        int limitBreakAddCount = 0;
    };

    // The presents, merged by type and content in order of first appearance.
    static RecordList<UserPresentData> CreateExpectPresentBulkData(const RecordList<UserRewardData>& rewards);
    static RecordList<UserPresentData> CreateActualPresentBulkData(const RecordList<UserRewardData>& rewards);
    static std::vector<UnitLimitBreakInfo> CountUnitLimitBreaks(const RecordList<UserRewardData>& rewards);

    void SetData(const ResponseRewardDataBase& row);
    void SetData(const ResponseMissionRewardData& row);
    void SetData(const ResponseGachaRewardData& row);
    void SetData(const ResponseRaidQuestRewardData& row);
    void SetData(const ResponseNestInvasionDiscoverRewardData& row);
    void SetData(const ResponseNestInvasionClearRewardData& row);
    void SetData(const ResponseNestInvasionTreasureRewardData& row);
    void SetData(int startRanking, int endRanking, const ResponseNestInvasionRankingRewardData& row);
    void SetData(GameDefine::ERewardType type, const ResponseRewardConversionDataBase& row);
    // Clones both presents.
    void Copy(const UserRewardData& source);

    // Gives a reference to the member pointer itself, so a caller that must outlive this reward
    // has to copy the shared_ptr.
    const std::shared_ptr<UserPresentData>& ExpectPresentData() const { return expectPresentData; }
    GameDefine::EPresentType ExpectPresentType() const { return expectPresentData->PresentType(); }
    std::string ExpectPresentContent() const { return expectPresentData->PresentContent(); }
    int ExpectPresentNum() const { return expectPresentData->PresentNum(); }

    // A conversion is recognised by the second present having content, not by a flag or a null
    // pointer.
    bool IsConversion() const { return !convPresentData->IsEmpty(); }
    const std::shared_ptr<UserPresentData>& ConvPresentData() const { return convPresentData; }

    // What the player really got.
    const std::shared_ptr<UserPresentData>& ActualPresentData() const
    {
        // Both branches are members, so the returned reference points into this object and not at
        // a temporary.
        return IsConversion() ? convPresentData : expectPresentData;
    }
    // If one unit is listed and was turned into 50 of an item, ExpectPresentNum gives 1 and
    // ActualPresentNum gives 50.
    GameDefine::EPresentType ActualPresentType() const { return ActualPresentData()->PresentType(); }
    std::string ActualPresentContent() const { return ActualPresentData()->PresentContent(); }
    int ActualPresentNum() const { return ActualPresentData()->PresentNum(); }

    // True only when both presents are empty, because a converted present with content is chosen
    // before the listed one.
    bool IsEmpty() const { return ActualPresentData()->IsEmpty(); }
    // Every status other than 0 counts as an error, negative ones too.
    bool IsError() const { return ErrorStatus() != 0; }
    // A band from 5 to 5 is one place and gives true; 5 to 10 gives false.
    bool IsSameRanking() const { return StartRanking() == EndRanking(); }
    // Empty unless the reward became a limit break.
    std::string GetLimitBreakUnitMasterID() const { return IsUnitLimitBreak() ? ExpectPresentContent() : ""; }

    PlayerText GachaMasterId;
    PlayerText RewardMasterID;
    PlayerValue<GameDefine::ERewardType> RewardType = GameDefine::ERewardType::None;
    PlayerInt ErrorStatus;
    PlayerFlag IsToMail; // it went on to the present box
    // Decides whether GetLimitBreakUnitMasterID answers; the unit id then comes from the listed
    // present, even if a conversion is set.
    PlayerFlag IsUnitLimitBreak;
    PlayerInt StartRanking;
    PlayerInt EndRanking;

private:
    template <class Row>
    void SetExpected(GameDefine::ERewardType type, const std::string& rewardID, const Row& row);

    // Both start as empty objects rather than null, so a new reward can be asked for its type,
    // content or number before a row is set.
    std::shared_ptr<UserPresentData> expectPresentData = std::make_shared<UserPresentData>();
    std::shared_ptr<UserPresentData> convPresentData = std::make_shared<UserPresentData>();
};

} // namespace VQX
