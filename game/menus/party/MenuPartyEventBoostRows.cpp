/*
 * Fills the rows of the event boost window: a party total, a unit with its group totals, and a
 * unit, support card or sword with the effects it brings. Rows with effect lines share one kind of
 * bonus list, which they clear before writing. Apart from the party total, each component looks up
 * its children once, in a Bind that runs before they are used, so callers need no set-up step. A
 * null card or sword gives an empty name and, where a level is shown, 0.
 */
#include "game/menus/party/MenuPartyEventBoostRows.h"

#include "engine/animation/Animator.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/BoostEffectParam.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponEquipMember.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(UIMenuPartyEventBoostBonusList, "VQX.Menu.UIMenuPartyEventBoostBonusList");
VQX_COMPONENT(UIMenuPartyEventBoostPartyBonusItem, "VQX.Menu.UIMenuPartyEventBoostPartyBonusItem");
VQX_COMPONENT(UIMenuPartyEventBoostTotalUnitItem, "VQX.Menu.UIMenuPartyEventBoostTotalUnitItem");
VQX_COMPONENT(UIMenuPartyEventBoostDetailUnitItem, "VQX.Menu.UIMenuPartyEventBoostDetailUnitItem");
VQX_COMPONENT(UIMenuPartyEventBoostDetailSupportItem, "VQX.Menu.UIMenuPartyEventBoostDetailSupportItem");
VQX_COMPONENT(UIMenuPartyEventBoostDetailWeaponItem, "VQX.Menu.UIMenuPartyEventBoostDetailWeaponItem");

namespace {

using ExtTextController::SetText_Safe;

// The option mark names what it marks, as its picture does.
constexpr std::array OptionMarkTextIDs = {"PARTY_EVENT_BOOST_MARK_FRIEND", "PARTY_EVENT_BOOST_MARK_AUXILIARY"};

// Puts the unit straight after the number, so 20 and "%" give "20%".
std::string ValueText(int value, const std::string& unit)
{
    return fmt::format("{}{}", value, unit);
}

// The row must have a child named Asset_BonusData, since the result of Find is used unchecked. The
// component is added only when absent, so asking again does not give the object a second list.
Ref<UIMenuPartyEventBoostBonusList> BonusListOf(const Ref<GameObject>& row)
{
    return row->Find("Asset_BonusData")->GetOrAddComponent<UIMenuPartyEventBoostBonusList>();
}

} // namespace

void UIMenuPartyEventBoostBonusList::Bind()
{
    // std::exchange sets the flag and returns its old value, so only the first call goes on to the
    // lookups.
    if (std::exchange(isBound, true))
        return;
    none_Text = Find<TextController>("Text_00");
    none_Text->GetGameObject()->SetActive(false);
    for (int i = 0; i < LineNum; ++i) {
        const Ref<GameObject> line = Find(fmt::format("Contents/Prefab_BonusList_s{}", i));
        lines[i] = {.name = line->Find<TextController>("Text_Name"),
                    .percent = line->Find<TextController>("Text_Percent"),
                    .separator = line->Find("Image_Line")};
        lines[i].separator->SetActive(false);
    }
}

void UIMenuPartyEventBoostBonusList::SetData(int index, const std::string& name, int value, const std::string& unit)
{
    Bind();
    if (index < 0 || index >= LineNum)
        return;
    lines[index].name->SetText(name);
    // The rows call ClearAll beforehand, so -1 gives a name with a blank value, while 0 is still
    // written as a number.
    if (value != -1)
        lines[index].percent->SetText(ValueText(value, unit));
}

// Has to follow ClearAll, which switches every separator on; in the other order they would show
// again beside the text.
void UIMenuPartyEventBoostBonusList::SetNoneText(const std::string& text)
{
    Bind();
    none_Text->SetText(text);
    none_Text->GetGameObject()->SetActive(!text.empty());
    for (const Line& line : lines)
        line.separator->SetActive(false);
}

// Leaves the none text alone; only SetNoneText can hide it again.
void UIMenuPartyEventBoostBonusList::ClearAll()
{
    Bind();
    for (const Line& line : lines) {
        line.name->SetText("");
        line.percent->SetText("");
        line.separator->SetActive(true);
    }
}

void UIMenuPartyEventBoostBonusList::SetEffects(const std::vector<BoostEffectParam>& effects)
{
    for (int i = 0; i < std::min<int>(LineNum, static_cast<int>(effects.size())); ++i)
        SetData(i, effects[i].ExplainText(), effects[i].Value(), effects[i].UnitStr());
}

void UIMenuPartyEventBoostPartyBonusItem::SetData(const std::string& name, int value, const std::string& unit)
{
    SetText_Safe(Find<TextController>("Text_Name"), name);
    if (value != -1)
        SetText_Safe(Find<TextController>("Text_Percent"), ValueText(value, unit));
}

void UIMenuPartyEventBoostUnitItemBase::Bind()
{
    if (std::exchange(isBound, true))
        return;
    icon = Find<UIUnitIcon2>("Asset_mainIcon2");
    name_Text = Find<TextController>("Text_Name");
    level_Text = Find<TextController>("Text_NumLv");
    option_Image = Find<ImageAssetController>("Image_FriendIcon");
    limitBreak = Find<UIUnitLimitBreakItem>("Asset_Overlimit");
    baseUp = Find<UIBaseUpIcon>("Asset_baseUp");
    bonusList = BonusListOf(GetGameObject());
}

UIMenuPartyEventBoostBonusList& UIMenuPartyEventBoostUnitItemBase::BonusList()
{
    Bind();
    return *bonusList;
}

void UIMenuPartyEventBoostUnitItemBase::SetUnit(const std::shared_ptr<UserUnitCardData>& unit, OptionMark mark)
{
    Bind();
    icon->SetData(unit);
    // A unit without a master entry also ends with an empty name, so the text never keeps an older
    // one.
    const auto master = unit ? GameManager::GetMasterData_UnitCard(unit->MasterCardID()) : nullptr;
    name_Text->SetText(master ? std::string(master->CardName()) : std::string());
    level_Text->SetText(std::to_string(unit ? int(unit->BoardLevel()) : 0));
    limitBreak->SetData(unit);
    baseUp->SetData(unit ? int(unit->BaseUpCount()) : 0);
    option_Image->GetGameObject()->SetActive(mark != OptionMark::None);
    // The mark doubles as an index: Friend gives picture and text 0, Auxiliary 1. None is -1 and
    // would read before the start of the text array, hence the test.
    if (mark != OptionMark::None) {
        const int image = static_cast<int>(mark);
        option_Image->SetImage(image);
        SetText_Safe(option_Image->Find<TextController>("Text"), Parts::MenuText(OptionMarkTextIDs[image]));
    }
}

// Call this before AddBonusData or NoneBonusData, because it clears the list they write to.
void UIMenuPartyEventBoostTotalUnitItem::SetUnitData(const std::shared_ptr<UserUnitCardData>& unit, bool isFriend)
{
    SetUnit(unit, isFriend ? OptionMark::Friend : OptionMark::None);
    BonusList().ClearAll();
}

void UIMenuPartyEventBoostTotalUnitItem::AddBonusData(int index, const std::string& name, int value,
                                                      const std::string& unit)
{
    BonusList().SetData(index, name, value, unit);
}

void UIMenuPartyEventBoostTotalUnitItem::NoneBonusData()
{
    BonusList().SetNoneText(GameManager::GetResidentText("TXT_BST_ALL01"));
}

void UIMenuPartyEventBoostDetailUnitItem::SetData(const std::shared_ptr<UserUnitCardData>& unit, bool isAuxiliary,
                                                  bool isFriend, const std::vector<BoostEffectParam>& effects)
{
    // Auxiliary is tested first: the friend's auxiliary unit arrives with both flags true and gets
    // the auxiliary mark.
    const OptionMark mark = isAuxiliary ? OptionMark::Auxiliary : isFriend ? OptionMark::Friend : OptionMark::None;
    SetUnit(unit, mark);
    BonusList().ClearAll();
    BonusList().SetEffects(effects);
}

void UIMenuPartyEventBoostDetailSupportItem::Bind()
{
    if (std::exchange(isBound, true))
        return;
    icon = Find<UISupIcon2>("Asset_supportIcon2");
    name_Text = Find<TextController>("Text_Name");
    level_Text = Find<TextController>("Text_NumLv");
    // The marks are anim_Blink0 to anim_Blink4. SetData allows for a mark without an Animator, but
    // each needs its Image_Gentotsu child.
    for (int i = 0; i < LimitBreakMarkNum; ++i) {
        const Ref<GameObject> mark = Find(fmt::format("Asset_support_baseUp/Contents/anim_Blink{}", i));
        marks[i] = {.animator = mark->GetComponent<Animator>(), .gem = mark->Find("Image_Gentotsu")};
    }
    bonusList = BonusListOf(GetGameObject());
}

// The gems held are lit; those still to come blink.
void UIMenuPartyEventBoostDetailSupportItem::SetData(const std::shared_ptr<UserSupportCardData>& card,
                                                     const std::vector<BoostEffectParam>& effects)
{
    Bind();
    icon->SetData(card);
    const auto master = card ? GameManager::GetMasterData_Support(card->MasterCardID()) : nullptr;
    name_Text->SetText(master ? std::string(master->SupportCharaName()) : std::string());
    level_Text->SetText(std::to_string(card ? int(card->Level()) : 0));
    // With a count of 3, marks 0 to 2 show their gems with the animators off, while 3 and 4 hide
    // the gem and run the animator. A null card counts as 0 and shows no gem; a count above 5 just
    // shows all five.
    const int count = card ? int(card->LimitBreakCount()) : 0;
    for (int i = 0; i < LimitBreakMarkNum; ++i) {
        marks[i].gem->SetActive(i < count);
        if (marks[i].animator)
            marks[i].animator->SetEnabled(i >= count);
    }
    bonusList->ClearAll();
    bonusList->SetEffects(effects);
}

void UIMenuPartyEventBoostDetailWeaponItem::Bind()
{
    if (std::exchange(isBound, true))
        return;
    icon = Find<UIWeaponIcon2>("Asset_Mirdal2");
    name_Text = Find<TextController>("Text_Name");
    members = Find<UIWeaponEquipMember>("Image_Icon_Chara");
    bonusList = BonusListOf(GetGameObject());
}

// Only the name is guarded against a null sword; the icon and the member marks are handed the
// pointer as it is. The window passes only swords that exist.
void UIMenuPartyEventBoostDetailWeaponItem::SetData(const std::shared_ptr<UserWeaponData>& sword,
                                                    const std::vector<BoostEffectParam>& effects)
{
    Bind();
    icon->SetData(sword);
    name_Text->SetText(sword ? sword->WeaponName_FromMaster() : std::string());
    members->SetData(sword);
    bonusList->ClearAll();
    bonusList->SetEffects(effects);
}

} // namespace VQX::Menu
