#pragma once

#include "game/ui/icons/parts/CardIcon.h"
#include "game/ui/icons/parts/MarkRow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX {

// What the two icons of support cards share. An empty one keeps its place, unseen, and takes no presses.
class SupportIconBase : public CardIcon {
public:
    const std::shared_ptr<UserSupportCardData>& SupportData() const { return data; }

    void SetEnable(bool isShown) { SetActive(isShown); }
    void SetButtonEnable(bool enable) override;
    void SetPushCallback(ButtonController::PushCallback callback);
    void RegistScrollControll(Ref<Component> scrollView);
    void UnRegistScrollControll(Ref<Component> scrollView);

    // Shows the card's place among those picked; 0 is none.
    void SetSelect(int number);
    bool IsSelect() const { return selNum > 0; }
    bool IsOrganization() const { return isOrganization; }

    // As material for the last base card: whether it breaks her limit, or earns the bonus for the same school.
    bool IsBaseUp() const { return isBaseUp; }
    bool IsExpUp() const { return isExpUp; }
    int GetMaterialMoney() const;

protected:
    void BindParts() override;
    void RefreshActive() override;

    // Keeps the card, and finds its master row if it has none yet. None for a card that cannot be shown.
    std::shared_ptr<MASTER_DATA_SUPPORT_CARD> TakeCard(const std::shared_ptr<UserSupportCardData>& card);
    void ShowSupportRarity(int rarity) const;
    void ShowSkill(const std::shared_ptr<MASTER_DATA_SKILL>& skill) const;

    std::shared_ptr<UserSupportCardData> data;
    bool isBaseUp = false;
    bool isExpUp = false;
    bool isOrganization = false;

private:
    Ref<UISkillIconSimple> skillIcon;
    SelectionCount selectionCount;
    int selNum = 0;
    bool isButtonEnable = true;
};

} // namespace VQX
