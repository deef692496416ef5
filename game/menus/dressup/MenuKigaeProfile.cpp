/*
 * Shows one character's master data in the seven labels of a profile panel. SetData and SetActive
 * both run Awake first, so either may be called before OnCreate has run, and in any order.
 */
#include "game/menus/dressup/MenuKigaeProfile.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Character.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaeProfile, "VQX.Menu.MenuKigaeProfile");

namespace {

constexpr const char* NoData = "-";

} // namespace

void MenuKigaeProfile::OnCreate()
{
    Awake();
}

void MenuKigaeProfile::Awake()
{
    // Later calls stop here, so the label lookups are done once however often the panel is filled
    // or toggled.
    if (isAwake)
        return;
    topGO = GetGameObject();
    const Ref<GameObject> panel = topGO->Find("PanelProfile");
    textName = panel->Find<TextController>("Asset_Name/TextName");
    textSchool = panel->Find<TextController>("Asset_Name/TextSchool");
    textAge = panel->Find<TextController>("Asset_Age/TextAge");
    textBirthday = panel->Find<TextController>("Asset_Birthday/TextBirthday");
    textHeight = panel->Find<TextController>("Asset_Height/TextHeight");
    textHobby = panel->Find<TextController>("Asset_Hobby/TextComment");
    textFavorite = panel->Find<TextController>("Asset_Favorite/TextComment");
    // Set last, so the handles are all assigned before later calls skip the lookups.
    isAwake = true;
}

void MenuKigaeProfile::SetData(const std::string& masterId)
{
    Awake();
    const auto row = GameManager::GetMasterSack().GetCharacter(masterId);
    // An unknown id puts a dash in all seven labels; otherwise the previous character's texts
    // would stay on screen.
    if (!row) {
        for (const Ref<TextController>& label :
             {textName, textSchool, textAge, textBirthday, textHeight, textHobby, textFavorite})
            label->SetText(NoData);
        return;
    }
    textName->SetText(fmt::format("{} ({})", row->CharacterName(), row->CharacterNameRuby()));
    textSchool->SetText(GameManager::GetAffiliationName(row->Affiliation()));
    // The index picks the text, so the order 0 to 4 must match the row: age, birthday, height,
    // hobby, favorite.
    textAge->SetText(row->ProfileText(0));
    textBirthday->SetText(row->ProfileText(1));
    textHeight->SetText(row->ProfileText(2));
    textHobby->SetText(row->ProfileText(3));
    textFavorite->SetText(row->ProfileText(4));
}

void MenuKigaeProfile::SetActive(bool flg)
{
    // topGO isn't assigned until Awake has run, so this must come before it is used.
    Awake();
    topGO->SetActive(flg);
}

} // namespace VQX::Menu
