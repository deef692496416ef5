#pragma once

#include "game/data/records/raid/UserMultiRaidRanking.h"
#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// One player's row of a raid ranking.
class UIMultiRaidRankingUserDataItem : public BoundView {
public:
    // Null changes nothing. The focused row has a brighter ground.
    void SetData(const UserMultiRaidRanking::MultiRaidUserRankingData* entry, bool isFocused);
    void SetRanking(int place);
    // The caption of the score, which depends on the kind of ranking.
    void SetScoreTitle(const std::string& text);
    Ref<ButtonController> BtnInfo();

protected:
    void BindParts() override;

private:
    Ref<TextController> LabelAt(std::string_view path) const;

    Ref<GameObject> ownMark;
    Ref<ImageAssetController> ground;
    Ref<UITitlePlate> titlePlate;
    Ref<UIUnitIcon2> icon;
};

} // namespace VQX
