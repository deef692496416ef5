#pragma once

#include "game/ui/icons/skills/SkillPanel.h"

namespace VQX {

// The standard panel for one skill of a unit, a sword or a support card. An owner that is none clears it.
class UISkillInfomationSimple2 : public SkillPanel {
public:
    enum class ETextColorType { Invalid = -1, Friend };

    void SetDataLeader(const std::shared_ptr<UserUnitCardData>& unit, int no = 0);
    void SetDataOhgi(const std::shared_ptr<UserUnitCardData>& unit);
    // Number 2 is the extra trait, which is covered until it is unlocked.
    void SetDataJingi(const std::shared_ptr<UserUnitCardData>& unit, int no);
    // A skill that the sword has yet to learn is darkened.
    void SetDataWeapon(const std::shared_ptr<UserWeaponData>& sword);
    void SetDataWeapon(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    void SetDataWeapon(const std::shared_ptr<UserWeaponData>& before, const std::shared_ptr<UserWeaponData>& after);
    void SetDataSupport(const std::shared_ptr<UserSupportCardData>& card, int overrideSupportLevel = 0);
    void SetDataDebug(const std::shared_ptr<MASTER_DATA_SKILL>& skill, int level, int finalLevel,
                      GameDefine::EAttributeType attribute, bool isFriend = false);

    void SetTitle(const std::string& title);
    void SetTitle(GameDefine::ESkillType type) { ShowTypeAsTitle(type); }
    void SetLevel(int level, std::optional<Color> color = {});
    void SetTextColorType(ETextColorType type);
    void SetGrayOut(bool isGray);

protected:
    void BindParts() override;
    void ShowSkill(const OwnedSkill& owned) override;

private:
    void ShowSwordSkill(const SkillGrowth& growth);

    Ref<GameObject> lockCover;
    Ref<TextController> unlockText;
    Ref<ImageAssetController> baseImage;
};

} // namespace VQX
