#pragma once

#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

namespace Battle {
enum class EBtlEffectType;
}

// The picture of a skill's main effect. Without a skill its object is hidden.
class UISkillIconSimple : public BoundView {
public:
    void SetData(const std::shared_ptr<MASTER_DATA_SKILL>& skill);
    // An empty id hides the picture.
    virtual void SetSkillIcon(const std::string& iconMasterId);
    Ref<ImageAssetController> GetImage();

protected:
    void BindParts() override;

    Ref<ImageAssetController> image;
};

// The same, with the picture as a child.
class UISkillIcon : public UISkillIconSimple {
public:
    // An empty id hides the whole icon.
    void SetSkillIcon(const std::string& iconMasterId) override;

protected:
    void BindParts() override;
};

// A skill's icon with the name of its effect and its strength.
class UISkillIconSet : public BoundView {
public:
    // None hides the set.
    void SetData(const std::shared_ptr<MASTER_DATA_SKILL>& skill);
    void SetData(Battle::EBtlEffectType inEffType, int inForceValue);
    void SetGrayOut(bool isGray);

protected:
    void BindParts() override;

private:
    void ShowStrength(Battle::EBtlEffectType effect, int force) const;

    Ref<UISkillIconSimple> icon;
    Ref<TextController> effectText;
    Ref<UINumberTexture> strengthDigits;
};

} // namespace VQX
