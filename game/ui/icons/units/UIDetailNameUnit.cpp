/*
 * Writes a unit's name, level, base-ups and limit breaks into the head of her details, or
 * placeholders when there is no card.
 */
#include "game/ui/icons/units/UIDetailNameUnit.h"

#include "game/data/player/cards/UserUnitCardData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/units/UnitMarks.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIDetailNameUnit, "VQX.UIDetailNameUnit");

void UIDetailNameUnit::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    Awake();
    // This covers both a null pointer and an empty card, so the card is read only where `isEmpty`
    // is false.
    const bool isEmpty = UserUnitCardData::IsNullOrEmpty(card);
    Write(nameText, isEmpty ? Dash : card->CardName_FromMaster());
    Write(levelText, isEmpty ? "Lv -" : fmt::format("Lv{}", card->BoardLevel()));
    // A count of 0 also clears the marks that an earlier card left lit.
    baseUpMarks.ShowFirst(isEmpty ? 0 : card->BaseUpCount());
    if (limitBreak)
        limitBreak->SetData(isEmpty ? nullptr : card);
    // When the text is not found, the caption keeps what it already shows.
    if (const auto caption = GameManager::FindResidentText("CMN_OTHERS_UNIT_BASE_UP_NAME"))
        Write(baseUpCaption, *caption);
}

void UIDetailNameUnit::BindParts()
{
    nameText = FindOrAdd<TextController>(*this, "Text_Name");
    levelText = FindOrAdd<TextController>(*this, "Text_level");
    baseUpCaption = FindOrAdd<TextController>(*this, "Asset_baseUp/Image_base/Text_maxLv");
    baseUpMarks = MarkRow::Copies(*this, "Asset_baseUp/Contents/Asset_BU", GameDefine::BASE_UP_MAX_UNIT, "/Image_BU");
    limitBreak = FindOrAdd<UIUnitLimitBreakItem>(*this, "Asset_Overlimit");
}

} // namespace VQX
