/*
 * Puts growth data on screen: material counts, base-up marks, parameter gains, skill rows and a
 * sliding description strip. Callers push values in through setters, and nothing here fetches
 * player data or keeps the values, so a widget shows its last call until the next one. The
 * component widgets look up their parts on first use, while the skill rows must be handed their
 * object through Bind before any other call. In the material group and the skill rows, an object's
 * active flag doubles as the record of what is in use: hidden means free.
 */
#include "game/menus/growth/ReinforceUnitWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/Skill.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(UIReinforceUnitMaterialItem, "VQX.Menu.UIReinforceUnitMaterialItem");
VQX_COMPONENT(UIReinforceUnitMaterialItemButton, "VQX.Menu.UIReinforceUnitMaterialItemButton");
VQX_COMPONENT(UIReinforceUnitBaseUpIconGroup, "VQX.Menu.UIReinforceUnitBaseUpIconGroup");
VQX_COMPONENT(UIReinforceUnitMaterialItemGroup, "VQX.Menu.UIReinforceUnitMaterialItemGroup");
VQX_COMPONENT(UIReinforceUnitParamValueItem, "VQX.Menu.UIReinforceUnitParamValueItem");

namespace {

using Param = GameDefine::EUnitParameterType;

// The parameter icons' preloaded images, in this order.
constexpr Param IconOrder[] = {Param::PRM_HP, Param::PRM_OFF, Param::PRM_DEF, Param::PRM_PHY, Param::PRM_MEN};

// Gives an empty Ref both when no object has that name and when the object lacks the component, so
// layouts may leave parts out. Callers must test the result before using it.
template <class T>
Ref<T> FindOptional(GameObject& top, std::string_view path)
{
    const Ref<GameObject> found = top.FindDeep(std::string(path));
    return found ? found->GetComponent<T>() : Ref<T>();
}

} // namespace

// The flag is set before the lookups, so a part that is not found stays empty for good: no later
// call searches again. That is why the setters test each part.
void UIReinforceUnitMaterialItem::Bind()
{
    if (isAwake)
        return;
    isAwake = true;
    GameObject& top = *GetGameObject();
    needNum_Text = FindOptional<TextController>(top, "Text_necessary");
    haveNum_Text = FindOptional<TextController>(top, "Text_possession");
    if (const Ref<GameObject> icon = top.FindDeep("ItemIcon_Item2"))
        item_Icon = icon->GetOrAddComponent<UIItemIcon2>();
}

void UIReinforceUnitMaterialItem::SetData(const std::shared_ptr<MASTER_DATA_ITEM>& item, int needNum, int haveNum)
{
    Bind();
    if (needNum_Text)
        needNum_Text->SetText(std::to_string(needNum));
    // The shorter overload writes the held count and the icon, which leaves just the need and the
    // colour to this one.
    SetData(item, haveNum);
    // Holding exactly the need is enough: with a need of 5, a count of 4 takes the shortage colour
    // and 5 the default one.
    if (haveNum_Text)
        haveNum_Text->SetTextColor(haveNum < needNum ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
}

void UIReinforceUnitMaterialItem::SetData(const std::shared_ptr<MASTER_DATA_ITEM>& item, int haveNum)
{
    Bind();
    if (haveNum_Text)
        haveNum_Text->SetText(std::to_string(haveNum));
    if (item_Icon)
        item_Icon->SetMasterData(item);
}

// Binds first, so the button can be fetched before any SetData. The result is empty when the cell
// has no icon object, and callers have to check for that.
Ref<ButtonController> UIReinforceUnitMaterialItem::IconButton()
{
    Bind();
    return item_Icon ? item_Icon->Button() : Ref<ButtonController>();
}

// Both parts are used unchecked afterwards, so the layout must contain them. The cell component
// itself is added if the object does not carry it yet.
void UIReinforceUnitMaterialItemButton::Bind()
{
    if (isAwake)
        return;
    isAwake = true;
    top_Button = Find<ButtonController>("BUTTON_CMN_01_0");
    item_UI = Find("ReSize_ItemIcon_Item")->GetOrAddComponent<UIReinforceUnitMaterialItem>();
}

Ref<ButtonController> UIReinforceUnitMaterialItemButton::TopButton()
{
    Bind();
    return top_Button;
}

void UIReinforceUnitMaterialItemButton::SetData(const std::shared_ptr<MASTER_DATA_ITEM>& item, int needNum, int haveNum)
{
    Bind();
    item_UI->SetData(item, needNum, haveNum);
    // Same boundary as the cell's colour, so a count in the shortage colour and a disabled button
    // go together.
    top_Button->SetEnable(haveNum >= needNum);
}

void UIReinforceUnitBaseUpIconGroup::Bind()
{
    if (isAwake)
        return;
    isAwake = true;
    for (int index = 0; index < IconCount; ++index) {
        BaseUpIcon& icon = icons[index];
        // The index is padded to two digits, so the four marks are Asset_BU_00 to Asset_BU_03.
        icon.top_GO = Find(fmt::format("Asset_BU_{:02}", index));
        icon.image_GO = icon.top_GO->Find("Image_BU");
        icon.canvasGroup = icon.image_GO->GetComponent<CanvasGroup>();
        icon.brink_Animator = icon.image_GO->GetComponent<Animator>();
    }
}

// Blinking is left to the Animator, which runs for a blinking mark and is switched off for a
// steady one. Both it and the CanvasGroup may be absent.
void UIReinforceUnitBaseUpIconGroup::BaseUpIcon::On(bool isBrink) const
{
    image_GO->SetActive(true);
    if (brink_Animator)
        brink_Animator->SetEnabled(isBrink);
    // Done after the Animator is off: a mark that blinked before could otherwise stay at whatever
    // alpha the blink had reached.
    if (!isBrink && canvasGroup)
        canvasGroup->SetAlpha(1);
}

// Hides the lit image alone; the mark's top object is left as it is.
void UIReinforceUnitBaseUpIconGroup::BaseUpIcon::Off() const
{
    image_GO->SetActive(false);
}

// A count of 2 lights marks 0 and 1 and hides 2 and 3. Zero or less hides them all, and a count
// above IconCount lights them all.
void UIReinforceUnitBaseUpIconGroup::SetBaseUpCount(int count)
{
    Bind();
    for (int index = 0; index < IconCount; ++index) {
        if (index < count)
            icons[index].On(false);
        else
            icons[index].Off();
    }
}

// The mark of the step on offer blinks.
void UIReinforceUnitBaseUpIconGroup::SetBaseUpCount_Expect(int count)
{
    // The count includes the step on offer: 3 gives marks 0 and 1 steady, mark 2 blinking and mark
    // 3 hidden. With 0, or with more than IconCount, no index equals count - 1 and nothing blinks.
    Bind();
    for (int index = 0; index < IconCount; ++index) {
        if (index < count)
            icons[index].On(index == count - 1);
        else
            icons[index].Off();
    }
}

void UIReinforceUnitMaterialItemGroup::Bind()
{
    if (isAwake)
        return;
    isAwake = true;
    GameObject& top = *GetGameObject();
    groupName_Text = FindOptional<TextController>(top, "Text_labelTitle");
    itemContent_GO = top.FindDeep("Contents");
    itemBase_GO = itemContent_GO->Find("ReSize_ItemIcon_Item");
    // The template stays hidden and outside itemUI_List, so it is neither handed out as a cell nor
    // counted as shown.
    itemBase_GO->SetActive(false);
    // The scene may place sample cells beside the template.
    for (const Ref<GameObject>& child : itemContent_GO->Children()) {
        if (child != itemBase_GO)
            child->Destroy();
    }
}

// Cells are hidden, not destroyed, which is what makes them free for TakeCell. Call it before
// refilling the group, or new items are added after the old ones.
void UIReinforceUnitMaterialItemGroup::ClearItems()
{
    Bind();
    for (const Ref<UIReinforceUnitMaterialItem>& cell : itemUI_List)
        cell->GetGameObject()->SetActive(false);
    if (groupName_Text)
        groupName_Text->SetText("");
}

// Reuses the first hidden cell and clones the template when none is left. After showing 5 items,
// clearing and adding 3, the first three cells are reused and the pool stays at 5.
Ref<UIReinforceUnitMaterialItem>
UIReinforceUnitMaterialItemGroup::TakeCell(const std::shared_ptr<MASTER_DATA_ITEM>& item)
{
    Bind();
    Ref<UIReinforceUnitMaterialItem> cell;
    for (const Ref<UIReinforceUnitMaterialItem>& made : itemUI_List) {
        if (!made->GetGameObject()->IsActiveSelf()) {
            cell = made;
            break;
        }
    }
    if (!cell) {
        const Ref<GameObject> clone = itemBase_GO->Clone(itemContent_GO);
        cell = clone->GetOrAddComponent<UIReinforceUnitMaterialItem>();
        itemUI_List.push_back(cell);
    }
    // Marks the cell as taken; without this the next call would hand out the same cell again.
    cell->GetGameObject()->SetActive(true);
    // A hold handler tells the items apart by the label.
    if (const Ref<ButtonController> button = cell->IconButton())
        button->SetLabel(item ? item->ItemMasterID() : std::string());
    return cell;
}

// Must run after TakeCell, as the count has to include the new cell. The first item shown names
// the group, and later items leave the title alone even if their category differs.
void UIReinforceUnitMaterialItemGroup::TitleAfterAdding(const std::shared_ptr<MASTER_DATA_ITEM>& item)
{
    if (groupName_Text && ShownCount() == 1)
        groupName_Text->SetText(item ? item->CategoryName() : std::string());
}

void UIReinforceUnitMaterialItemGroup::AddItem(const std::shared_ptr<MASTER_DATA_ITEM>& item, int needNum, int haveNum)
{
    TakeCell(item)->SetData(item, needNum, haveNum);
    TitleAfterAdding(item);
}

void UIReinforceUnitMaterialItemGroup::AddItem(const std::shared_ptr<MASTER_DATA_ITEM>& item, int haveNum)
{
    TakeCell(item)->SetData(item, haveNum);
    TitleAfterAdding(item);
}

// Counts the cells in use rather than the size of the pool, which also holds hidden cells.
int UIReinforceUnitMaterialItemGroup::ShownCount() const
{
    int shown = 0;
    for (const Ref<UIReinforceUnitMaterialItem>& cell : itemUI_List)
        shown += cell->GetGameObject()->IsActiveSelf() ? 1 : 0;
    return shown;
}

bool UIReinforceUnitMaterialItemGroup::IsFree()
{
    Bind();
    return ShownCount() == 0;
}

void UIReinforceUnitMaterialItemGroup::setIconHoldPush(ButtonController::HoldStartCallback callback)
{
    Bind();
    // Runs over the whole pool, hidden cells included. Call it after the items are added, since a
    // cell cloned later is not reached.
    for (const Ref<UIReinforceUnitMaterialItem>& cell : itemUI_List) {
        if (const Ref<ButtonController> button = cell->IconButton())
            button->SetHoldStartCallback(callback);
    }
}

void UIReinforceUnitParamValueItem::Bind()
{
    if (isAwake)
        return;
    isAwake = true;
    GameObject& top = *GetGameObject();
    value_Text = FindOptional<TextController>(top, "Text_labelText");
    type_Text = FindOptional<TextController>(top, "Text_labelTitle");
    type_Image = FindOptional<ImageAssetController>(top, "ICN_04_PRM");
}

// A negative value prints with both signs, as the rows are only ever given gains.
void UIReinforceUnitParamValueItem::SetData_AddValueMode(GameDefine::EUnitParameterType type, int value)
{
    Bind();
    if (value_Text)
        value_Text->SetText("+" + std::to_string(value));
    if (type_Text)
        type_Text->SetText(GameManager::GetUnitParameterTypeName(type));
    // The position in IconOrder is the image index, so PRM_DEF picks image 2. Reordering the table
    // without the preloaded images would show wrong icons, and a type that is not in it leaves the
    // current image in place.
    for (int index = 0; index < static_cast<int>(std::size(IconOrder)); ++index) {
        if (IconOrder[index] == type && type_Image)
            type_Image->SetImage(index);
    }
}

void SkillRow::SetActive(bool isActive) const
{
    top_GO->SetActive(isActive);
}

bool SkillRow::IsActive() const
{
    return top_GO->IsActiveSelf();
}

// Has to run before any other call on the row, because the name, level, kind and icon parts are
// used unchecked. The lock parts alone are optional.
void LockableSkillRow::Bind(Ref<GameObject> top)
{
    top_GO = std::move(top);
    name_Text = top_GO->Find<TextController>("Text_skill");
    lv_Text = top_GO->Find<TextController>("Text_level");
    skillTypeName_Text = top_GO->Find<TextController>("Text_name");
    skill_Icon = top_GO->Find("ICN_04_PRM")->GetOrAddComponent<UISkillIconSimple>();
    Dark_Lock_GO = top_GO->Find("Dark_Lock");
    if (Dark_Lock_GO)
        Dark_Lock_UnlockText = Dark_Lock_GO->Find<TextController>("Text_UnlockCount");
    ShowLock(false);
}

// True tells the caller that there is a skill, and leaves the level and the lock untouched for the
// caller to set. With false the row is already complete.
bool LockableSkillRow::ShowSkill(GameDefine::ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& skill) const
{
    skillTypeName_Text->SetText(GameManager::GetSkillTypeName(type));
    skill_Icon->SetData(skill);
    if (skill) {
        name_Text->SetText(skill->SkillName());
        return true;
    }
    name_Text->SetText("-");
    lv_Text->GetGameObject()->SetActive(false);
    ShowLock(false);
    return false;
}

void LockableSkillRow::ShowLock(bool isShown) const
{
    if (Dark_Lock_GO)
        Dark_Lock_GO->SetActive(isShown);
}

// Writes the text alone; showing the lock is up to ShowLock. A value of 2 reads "限界突破2回で解放".
void LockableSkillRow::SetUnlockCount(int limitBreaks) const
{
    if (Dark_Lock_UnlockText)
        Dark_Lock_UnlockText->SetText(fmt::format("限界突破{}回で解放", limitBreaks));
}

Ref<GameObject> SkillRowObject(const GameObject& list, int index)
{
    return list.Find(fmt::format("Contents/Skill_{:02}", index));
}

void ShowParameterGains(std::span<const Ref<UIReinforceUnitParamValueItem>> rows,
                        std::span<const GameDefine::EUnitParameterType> types,
                        const std::function<int(GameDefine::EUnitParameterType)>& gainOf, bool hidesNone)
{
    // Stops at the shorter span, so surplus rows keep their former state and surplus types are
    // ignored.
    for (size_t index = 0; index < std::min(rows.size(), types.size()); ++index) {
        const int gain = gainOf(types[index]);
        // With gains of 120, 0 and 30, hidesNone leaves rows 0 and 2 visible; without it the
        // middle row shows "+0".
        const bool isShown = gain > 0 || !hidesNone;
        rows[index]->GetGameObject()->SetActive(isShown);
        if (isShown)
            rows[index]->SetData_AddValueMode(types[index], gain);
    }
}

} // namespace VQX::Menu

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitDescription, "VQX.Menu.MenuReinforceUnitDescription");

// The animator and the text are expected in the layout, as later calls use them unchecked.
void MenuReinforceUnitDescription::Bind()
{
    if (isAwake)
        return;
    isAwake = true;
    const Ref<GameObject> animated = Find("anim_description");
    top_Animator = animated->GetComponent<Animator>();
    top_CanvsGroup = animated->GetOrAddComponent<CanvasGroup>();
    desc_Text = animated->Find<TextController>("Asset_description/Text");
}

void MenuReinforceUnitDescription::SetText(std::string text)
{
    Bind();
    desc_Text->SetText(std::move(text));
}

// The flag records the last direction asked for, not whether the slide has finished. Repeated
// calls therefore set the trigger once, and an Open straight after a Close takes effect at once.
void MenuReinforceUnitDescription::Open()
{
    Bind();
    if (isAnimOpen)
        return;
    top_Animator->SetTrigger(OPEN_ANIM_ID);
    isAnimOpen = true;
}

void MenuReinforceUnitDescription::Close()
{
    Bind();
    if (!isAnimOpen)
        return;
    top_Animator->SetTrigger(CLOSE_ANIM_ID);
    isAnimOpen = false;
}

} // namespace VQX::Menu
