#pragma once

#include "game/data/master/tables/Weapon.h"
#include "game/ui/icons/parts/BoundView.h"

#include <array>

namespace VQX::Menu {

// What a sword gains at one level.
struct GrowthLevel {
    int releaseLevel = 0;
    std::vector<MASTER_DATA_WEAPON::SReleaseParameter> gains;
};

// The levels in the order of their first rows. A level's gains of attack are summed, in the place of the first.
std::vector<GrowthLevel> GroupByLevel(const std::vector<MASTER_DATA_WEAPON::SReleaseParameter>& parameters);

// A paged table of what each reinforcement of a sword adds, and how far the sword has come.
class WeaponGrowthPage : public BoundView {
public:
    static constexpr int GrowthItemNum = 10;
    static constexpr int GrowthMaxParamCount = 3;

    // Opens on the page of the sword's level, which is 0 for a sword that nobody owns.
    void SetData(std::shared_ptr<MASTER_DATA_WEAPON> master, int level);

protected:
    void BindParts() override;

private:
    // One row of the table.
    struct GrowthItem {
        Ref<GameObject> root;
        std::array<Ref<GameObject>, GrowthMaxParamCount> slots;
    };

    void ShowPage(int page);
    void OnPreviousPage() { ShowPage(nowPage - 1); }
    void OnNextPage() { ShowPage(nowPage + 1); }
    void ShowRow(const GrowthItem& row, const GrowthLevel& level) const;
    void ShowSkillMarks(const GrowthItem& row, int releaseLevel) const;

    std::array<GrowthItem, GrowthItemNum> rows;
    Ref<ButtonController> previousButton;
    Ref<ButtonController> nextButton;

    std::shared_ptr<MASTER_DATA_WEAPON> sword;
    int swordLevel = 0;
    std::vector<GrowthLevel> levels;
    int nowPage = 0;
};

} // namespace VQX::Menu
