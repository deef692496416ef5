#pragma once

#include "engine/scene/Component.h"
#include "game/data/player/PlayerFwd.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX {
class BoostEffectParam;
class TextController;
class UIBaseUpIcon;
class UISupIcon2;
class UIUnitIcon2;
class UIUnitLimitBreakItem;
class UIWeaponEquipMember;
class UIWeaponIcon2;
class ImageAssetController;
} // namespace VQX

// The rows of the party's event boost window. Each finds its children on first use.
namespace VQX::Menu {

// The effect lines of one row: at most four, each a name, a value and a separator.
class UIMenuPartyEventBoostBonusList : public Component {
public:
    static constexpr int LineNum = 4;

    // An index outside the lines is ignored; a value of -1 leaves the value text as it was.
    void SetData(int index, const std::string& name, int value, const std::string& unit);
    // Shows the text when it is not empty and hides every separator.
    void SetNoneText(const std::string& text);
    void ClearAll();
    // The first lines of the effects, by their explanations.
    void SetEffects(const std::vector<BoostEffectParam>& effects);

private:
    struct Line {
        Ref<TextController> name;
        Ref<TextController> percent;
        Ref<GameObject> separator;
    };
    void Bind();

    Ref<TextController> none_Text;
    std::array<Line, LineNum> lines{};
    bool isBound = false;
};

// One total of the party tab.
class UIMenuPartyEventBoostPartyBonusItem : public Component {
public:
    void SetData(const std::string& name, int value, const std::string& unit);
};

// What the unit rows of the main member and detail tabs share: icon, name, level and marks.
class UIMenuPartyEventBoostUnitItemBase : public Component {
public:
    UIMenuPartyEventBoostBonusList& BonusList();

protected:
    // The option mark's pictures: 0 the friend, 1 an auxiliary unit.
    enum class OptionMark { None = -1, Friend = 0, Auxiliary = 1 };
    void SetUnit(const std::shared_ptr<UserUnitCardData>& unit, OptionMark mark);

private:
    void Bind();

    Ref<UIUnitIcon2> icon;
    Ref<TextController> name_Text;
    Ref<TextController> level_Text;
    Ref<ImageAssetController> option_Image;
    Ref<UIUnitLimitBreakItem> limitBreak;
    Ref<UIBaseUpIcon> baseUp;
    Ref<UIMenuPartyEventBoostBonusList> bonusList;
    bool isBound = false;
};

// A fighting unit, or the friend's, with the group totals of the battle boosts.
class UIMenuPartyEventBoostTotalUnitItem : public UIMenuPartyEventBoostUnitItemBase {
public:
    void SetUnitData(const std::shared_ptr<UserUnitCardData>& unit, bool isFriend);
    void AddBonusData(int index, const std::string& name, int value, const std::string& unit);
    void NoneBonusData();
};

// A main unit, an auxiliary unit or the friend's unit, with the effects it brings.
class UIMenuPartyEventBoostDetailUnitItem : public UIMenuPartyEventBoostUnitItemBase {
public:
    void SetData(const std::shared_ptr<UserUnitCardData>& unit, bool isAuxiliary, bool isFriend,
                 const std::vector<BoostEffectParam>& effects);
};

// A support card with the effects it brings and its five limit-break gems.
class UIMenuPartyEventBoostDetailSupportItem : public Component {
public:
    static constexpr int LimitBreakMarkNum = 5;

    void SetData(const std::shared_ptr<UserSupportCardData>& card, const std::vector<BoostEffectParam>& effects);

private:
    struct Mark {
        Ref<Animator> animator;
        Ref<GameObject> gem;
    };
    void Bind();

    Ref<UISupIcon2> icon;
    Ref<TextController> name_Text;
    Ref<TextController> level_Text;
    std::array<Mark, LimitBreakMarkNum> marks{};
    Ref<UIMenuPartyEventBoostBonusList> bonusList;
    bool isBound = false;
};

// A sword, who may carry it, and the effects it brings.
class UIMenuPartyEventBoostDetailWeaponItem : public Component {
public:
    void SetData(const std::shared_ptr<UserWeaponData>& sword, const std::vector<BoostEffectParam>& effects);

private:
    void Bind();

    Ref<UIWeaponIcon2> icon;
    Ref<TextController> name_Text;
    Ref<UIWeaponEquipMember> members;
    Ref<UIMenuPartyEventBoostBonusList> bonusList;
    bool isBound = false;
};

} // namespace VQX::Menu
