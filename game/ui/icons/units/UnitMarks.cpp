/*
 * Holds four small displays: limit breaks as a pair of numbers, base-up marks, one parameter icon
 * out of a set, and a list of counts by attribute. Their public methods call `Awake` before they
 * touch a part, directly or through another method, so a caller can fill them straight away. Two
 * of them find their row or icon by an enum's value, which ties the order of their names to that
 * enum.
 */
#include "game/ui/icons/units/UnitMarks.h"

#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/parts/ParameterPanel.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/text/TextExGroup.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIUnitLimitBreakItem, "VQX.UIUnitLimitBreakItem");
VQX_COMPONENT(UIBaseUpIcon, "VQX.UIBaseUpIcon");
VQX_COMPONENT(UIParamIcon, "VQX.UIParamIcon");
VQX_COMPONENT(UIEmergeAttributeList, "VQX.UIEmergeAttributeList");

namespace {

// In the order of EAttributeType.
constexpr std::array AttributeNames = {"Invalid", "Zan", "Totu", "Kai", "Mu", "Ten", "Jin", "Chi"};

} // namespace

void UIUnitLimitBreakItem::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    if (card)
        SetData(card->LimitBreakCount(), card->LimitBreakMax_FromMaster());
    else
        SetData(0, 0);
}

void UIUnitLimitBreakItem::SetData(int now, int max)
{
    Awake();
    // A maximum below 1 means that there is nothing to break, so the item goes and its texts keep
    // their old values.
    SetActive(max >= 1);
    if (max < 1 || !values)
        return;
    values->SetText("leftValue", std::to_string(now));
    values->SetText("rightValue", std::to_string(max));
}

void UIUnitLimitBreakItem::BindParts()
{
    values = FindOrAdd<TextExGroup>(*this, "ValueObj");
}

void UIBaseUpIcon::SetData(int count)
{
    Awake();
    marks.ShowFirst(count);
}

void UIBaseUpIcon::BindParts()
{
    marks = MarkRow::Numbered(*this, "Contents/Asset_BU", 0, GameDefine::BASE_UP_MAX_UNIT, "/Image_BU");
}

void UIParamIcon::SetParamIcon(GameDefine::EUnitParameterType parameter)
{
    Awake();
    // The parameter's value is the index, so `ParameterPanel::OBJ_NAMES` has to follow the order
    // of `EUnitParameterType`.
    icons.ShowOnly(static_cast<int>(parameter));
}

void UIParamIcon::BindParts()
{
    std::vector<Ref<GameObject>> objects;
    for (const char* name : ParameterPanel::OBJ_NAMES)
        objects.push_back(FindPart(*this, name));
    icons = MarkRow(std::move(objects));
    // Comes after `icons` is assigned, because `SetParamIcon` works on it.
    SetParamIcon(GameDefine::EUnitParameterType::PRM_HP);
}

UIEmergeAttributeList::AttributeItem::AttributeItem(Ref<GameObject> top, GameDefine::EAttributeType attribute)
    : top(top), countText(FindOrAdd<TextController>(top, "Text_Zokusei_Num")), attribute(attribute)
{}

void UIEmergeAttributeList::AttributeItem::SetNum(int count) const
{
    // A count of 0 or less hides the row, which is how `ClearDispAll` empties the list.
    Show(top, count > 0);
    Write(countText, count);
}

const UIEmergeAttributeList::AttributeItem* UIEmergeAttributeList::GetSupportAtrributeItem_ByIndex(int index)
{
    Awake();
    // The index counts the rows that were found and is not the attribute's value. If there is no
    // object for `Invalid`, index 0 is `Zan`. An index out of range gives null.
    return IsIndexOf(rows, index) ? &rows[index] : nullptr;
}

void UIEmergeAttributeList::ClearDispAll()
{
    Awake();
    for (const AttributeItem& row : rows)
        row.SetNum(0);
}

void UIEmergeAttributeList::SetNum(GameDefine::EAttributeType attribute, int count)
{
    Awake();
    // An attribute without a row is passed over in silence.
    if (const auto row = std::ranges::find(rows, attribute, &AttributeItem::SupportAttriType); row != rows.end())
        row->SetNum(count);
}

void UIEmergeAttributeList::BindParts()
{
    for (size_t value = 0; value < AttributeNames.size(); ++value) {
        // The position in `AttributeNames` becomes the row's attribute, so a missing object drops
        // its row without changing the attribute of the others.
        if (const Ref<GameObject> top = Find(fmt::format("Zokusei/AttackType_{}", AttributeNames[value])))
            rows.emplace_back(top, static_cast<GameDefine::EAttributeType>(value));
    }
    ClearDispAll();
}

} // namespace VQX
