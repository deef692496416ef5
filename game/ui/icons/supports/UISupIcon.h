#pragma once

#include "game/ui/icons/supports/SupportIconBase.h"

#include <array>

namespace VQX {

// The older icon of a support card, which writes its state in words and shows a lock.
class UISupIcon : public SupportIconBase {
public:
    // With a base card, it also shows what this one gives her as material.
    void SetData(const std::shared_ptr<UserSupportCardData>& card,
                 const std::shared_ptr<UserSupportCardData>& bonusBase = {});
    void SetMasterData(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master);
    float GetMaterialExp() const;

    void SetCondition(GameDefine::EIconCondition condition, bool isGray);
    // Covers the icon with a text; the empty one uncovers it.
    void SetInfo(const std::string& text);
    bool IsInfo() const;
    bool IsLock() const;
    void SetOrganizationIconVisible(bool isShown);
    // Only kept for the owner.
    void SetAppendIconVisible(bool isShown) { isAppend = isShown; }
    bool IsAppend() const { return isAppend; }

protected:
    void BindParts() override;

private:
    void Fill(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master, int rarity, int level);
    void ShowBonuses(const UserSupportCardData& bonusBase);

    Ref<GameObject> lockMark;
    Ref<GameObject> stateMark;
    Ref<TextController> stateText;
    Ref<GameObject> infoPlate;
    Ref<TextController> infoText;
    std::array<Ref<GameObject>, 2> bonusPlates;
    bool isAppend = false;
};

} // namespace VQX
