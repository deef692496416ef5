#pragma once

#include "engine/base/Math.h"
#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/parts/BoundView.h"

#include <array>
#include <optional>

namespace VQX {

// A skill as its owner has it.
struct OwnedSkill {
    std::shared_ptr<MASTER_DATA_SKILL> skill;
    int level = 1;
    // The level that it can reach, which tells whether a level is worth showing. With -1 it is.
    int finalLevel = -1;
    GameDefine::EAttributeType ownerAttribute = GameDefine::EAttributeType::Invalid;
    LimitBreakList limitBreaks;
};

// The texts of a skill panel: name, level, description and cost. It also drives the marks that lie beside it, which
// are seen only while it is.
class UISkillDataSet : public BoundView {
public:
    // Hidden without a skill.
    void SetData(const OwnedSkill& owned);
    // Hidden below 1.
    void SetLevelRT(int level, std::optional<Color> color = {});
    void SetActive(bool isShown);

    void SkillGetActive(bool isShown) { Wish(Mark::SkillGet, isShown); }
    void SkillLvUpActive(bool isShown) { Wish(Mark::LevelUp, isShown); }
    void DarkActive(bool isShown) { Wish(Mark::Dark, isShown); }
    // Tells at which level a sword learns the skill.
    void BaloonActive(bool isShown, int useableCategoryLevel);

    Ref<TextController> NameTextCtrl();
    Ref<TextController> DescTextCtrl();
    Ref<TextController> LvTextCtrl();

protected:
    void BindParts() override;

private:
    enum class Mark { Balloon, SkillGet, LevelUp, Dark, Num };

    void ShowCost(const MASTER_DATA_SKILL& skill, int level) const;
    void Wish(Mark mark, bool isShown);
    void RefreshMarks() const;

    Ref<GameObject> costPlate;
    Ref<TextController> costLabel;
    Ref<TextController> costText;
    Ref<TextController> nameText;
    Ref<TextController> levelText;
    Ref<TextController> descriptionText;
    std::array<bool, static_cast<size_t>(Mark::Num)> wishes{};
};

} // namespace VQX
