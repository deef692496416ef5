#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class TextController;
class UIItemIcon2;
class UISkillIconSimple;
class ImageAssetController;
} // namespace VQX

namespace VQX::Menu {

// One material of a growth step: its icon, what the step needs and what the player holds.
// Each widget binds its parts once, at the first call, so a window may fill it before it was ever shown.
class UIReinforceUnitMaterialItem : public Component {
public:
    // The held count turns to the shortage colour below the need.
    void SetData(const std::shared_ptr<MASTER_DATA_ITEM>& item, int needNum, int haveNum);
    // Where no need applies.
    void SetData(const std::shared_ptr<MASTER_DATA_ITEM>& item, int haveNum);
    Ref<ButtonController> IconButton();

private:
    void Bind();

    Ref<TextController> needNum_Text;
    Ref<TextController> haveNum_Text;
    Ref<UIItemIcon2> item_Icon;
    bool isAwake = false;
};

// A material cell that is also a choice: it takes taps only while enough is held.
class UIReinforceUnitMaterialItemButton : public Component {
public:
    void SetData(const std::shared_ptr<MASTER_DATA_ITEM>& item, int needNum, int haveNum);
    void SetActive(bool isShown) { GetGameObject()->SetActive(isShown); }
    Ref<ButtonController> TopButton();

private:
    void Bind();

    Ref<ButtonController> top_Button;
    Ref<UIReinforceUnitMaterialItem> item_UI;
    bool isAwake = false;
};

// The four base-up marks: lit up to a count, the next one blinking where a step is offered.
class UIReinforceUnitBaseUpIconGroup : public Component {
public:
    static constexpr int IconCount = 4;

    void SetBaseUpCount(int count);
    void SetBaseUpCount_Expect(int count);

private:
    struct BaseUpIcon {
        Ref<GameObject> top_GO;
        Ref<GameObject> image_GO;
        Ref<Engine::CanvasGroup> canvasGroup;
        Ref<Engine::Animator> brink_Animator;

        void On(bool isBrink) const;
        void Off() const;
    };

    void Bind();

    std::array<BaseUpIcon, IconCount> icons;
    bool isAwake = false;
};

// A titled group of material cells that grows on demand; hidden cells are reused.
class UIReinforceUnitMaterialItemGroup : public Component {
public:
    void ClearItems();
    void AddItem(const std::shared_ptr<MASTER_DATA_ITEM>& item, int needNum, int haveNum);
    void AddItem(const std::shared_ptr<MASTER_DATA_ITEM>& item, int haveNum);
    bool IsFree();
    // Only the cells made so far get it; it receives the held item's master id.
    void setIconHoldPush(ButtonController::HoldStartCallback callback);

private:
    void Bind();
    Ref<UIReinforceUnitMaterialItem> TakeCell(const std::shared_ptr<MASTER_DATA_ITEM>& item);
    void TitleAfterAdding(const std::shared_ptr<MASTER_DATA_ITEM>& item);
    int ShownCount() const;

    Ref<TextController> groupName_Text;
    Ref<GameObject> itemContent_GO;
    Ref<GameObject> itemBase_GO;
    std::vector<Ref<UIReinforceUnitMaterialItem>> itemUI_List;
    bool isAwake = false;
};

// One "+n" row: a parameter's name, icon and gain.
class UIReinforceUnitParamValueItem : public Component {
public:
    void SetData_AddValueMode(GameDefine::EUnitParameterType type, int value);

private:
    void Bind();

    Ref<TextController> value_Text;
    Ref<TextController> type_Text;
    Ref<ImageAssetController> type_Image;
    bool isAwake = false;
};

// A row of a skill list, which the list shows or hides.
class SkillRow {
public:
    void SetActive(bool isActive) const;
    bool IsActive() const;

protected:
    Ref<GameObject> top_GO;
};

// A skill's row: its kind, name, level and icon, and a lock that names the limit breaks that free the skill.
class LockableSkillRow : public SkillRow {
public:
    // Finds the row's parts under `top`; the lock, where the row has one, starts hidden.
    void Bind(Ref<GameObject> top);

protected:
    // The kind's name, and the skill's name and icon. Without a skill: "-", no icon, no level and no lock; false.
    bool ShowSkill(GameDefine::ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& skill) const;
    void ShowLock(bool isShown) const;
    void SetUnlockCount(int limitBreaks) const;

    Ref<TextController> name_Text;
    Ref<TextController> lv_Text;
    Ref<TextController> skillTypeName_Text;
    Ref<UISkillIconSimple> skill_Icon;
    Ref<GameObject> Dark_Lock_GO;
    Ref<TextController> Dark_Lock_UnlockText;
};

// The row objects of a skill list: "Contents/Skill_00", "Contents/Skill_01" and so on below the list's object.
Ref<GameObject> SkillRowObject(const GameObject& list, int index);

// A list of skill rows, filled from the first hidden one.
template <class Row, int Count>
class SkillRowList {
public:
    void Bind(Ref<GameObject> top)
    {
        top_GO = std::move(top);
        for (int index = 0; index < Count; ++index)
            rows[index].Bind(SkillRowObject(*top_GO, index));
    }

    void ClearAll() const
    {
        for (const Row& row : rows)
            row.SetActive(false);
    }

    // Shows the first hidden row and gives it; none when every row is in use.
    Row* TakeRow()
    {
        for (Row& row : rows) {
            if (!row.IsActive()) {
                row.SetActive(true);
                return &row;
            }
        }
        return nullptr;
    }

    Ref<GameObject> Top() const { return top_GO; }

private:
    Ref<GameObject> top_GO;
    std::array<Row, Count> rows;
};

// Row i shows what the step adds to parameter i; a row whose parameter gains nothing is hidden when `hidesNone`.
void ShowParameterGains(std::span<const Ref<UIReinforceUnitParamValueItem>> rows,
                        std::span<const GameDefine::EUnitParameterType> types,
                        const std::function<int(GameDefine::EUnitParameterType)>& gainOf, bool hidesNone);

} // namespace VQX::Menu

namespace VQX::Menu {

// The strip of one line that says what the open growth window does. It starts shown, so the first Close slides it
// out and an Open before any Close does nothing.
class MenuReinforceUnitDescription : public Component {
public:
    static constexpr const char* OPEN_ANIM_ID = "CMN_SLIDEFADE_UPDOWN_IN";
    static constexpr const char* CLOSE_ANIM_ID = "CMN_SLIDEFADE_UPDOWN_OUT";

    void SetText(std::string text);
    void Open();
    void Close();
    void ClearText() { SetText(""); }

private:
    void Bind();

    Ref<Engine::Animator> top_Animator;
    Ref<Engine::CanvasGroup> top_CanvsGroup;
    Ref<TextController> desc_Text;
    bool isAnimOpen = true;
    bool isAwake = false;
};

} // namespace VQX::Menu
