/*
 * Lists the home backgrounds and saves the one the player decides on. StartUp builds a row for
 * each entry of homeBgTable and waits for the thumbnails. A background's file name is its ID
 * throughout: strSettingBg holds the one in use and strSelectBg the one picked but not yet
 * confirmed. OnItem and OnDecide change these two and then call Refresh, which redraws the rows
 * and the decide button from them.
 */
#include "game/menus/home/MenuHomeBgChange.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Ids.h"
#include "game/core/save/Config.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuHomeBgChange, "VQX.Menu.MenuHomeBgChange");

namespace {

// Such a card's home art fills the screen, and so hides any background.
constexpr int FullScreenArtRarity = 4;

std::string ConfirmationText()
{
    std::string text = MenuText("HOME_BG_CHANGE_OK");
    const auto favourite = GameManager::GetUserData().UnitCardSack().GetFavoriteData();
    if (favourite && favourite->Rarity_FromMaster() == FullScreenArtRarity)
        text += "\n" + MenuText("HOME_BG_CHANGE_OK_RARE4");
    return text;
}

} // namespace

MenuHomeBgChange::ItemBg::ItemBg(Ref<GameObject> row, const HomeBgTable::HomeBgTableData& data)
    : topGO(row), imgBg(row->Find<ImageController>("ImgBg/Mask/Img")), bgFileName(data.bgFileName)
{
    // The file name also names the row and labels its button, so both can be told apart by ID.
    topGO->SetName(bgFileName);
    Button()->SetLabel(bgFileName);
    topGO->Find<TextController>("ImgBg/ImgName/Text")->SetText(data.name);
    imgBg->LoadImage(UIDefine::GetCommonBGBundleName(data.thumbnailFileName), data.thumbnailFileName);
}

Ref<ButtonController> MenuHomeBgChange::ItemBg::Button() const
{
    return topGO->GetComponent<ButtonController>();
}

bool MenuHomeBgChange::ItemBg::IsLoading() const
{
    return imgBg->IsLoading();
}

void MenuHomeBgChange::ItemBg::Mark(const std::string& idInUse, const std::string& selectedId) const
{
    // The two marks are independent: a row that is in use and also selected shows both.
    const bool isSetting = bgFileName == idInUse;
    topGO->Find("ImgBg/Mask/Dark")->SetActive(isSetting);
    topGO->Find("Announce_Set")->SetActive(isSetting);

    const bool isSelect = bgFileName == selectedId;
    topGO->Find<Animator>("ImgBg")->SetEnabled(isSelect);
    topGO->Find("ImgCursor")->SetActive(isSelect);
    topGO->Find("ImgBg/Mask/Add")->SetActive(isSelect);
}

void MenuHomeBgChange::ItemBg::Dispose() const
{
    // The image sits below the row, so it is unloaded while the row still exists.
    imgBg->UnLoadImage();
    topGO->DestroyNow();
}

void MenuHomeBgChange::ListFields(Fields& fields)
{
    MenuScene::ListFields(fields);
    FIELDS(fields, homeBgTable);
}

void MenuHomeBgChange::OnCreate()
{
    MenuScene::OnCreate();
    scrollRect = Find<ScrollRect>("anchor_main/anim_main/GroupSet_list/Scroll View");
    objScrollBase = scrollRect->Find("Viewport/Content/Item");
    // This row is only the template that StartUp clones, so its own button is switched off.
    objScrollBase->GetComponent<ButtonController>()->SetActive(false);

    const Ref<GameObject> buttons = Find("anchor_buttonSets/anim_buttonSets");
    btnDecide = buttons->Find<ButtonController>("BUTTON_DECIDE");
    btnDecide->SetPushCallback(Bind(this, &MenuHomeBgChange::OnDecide));
    buttons->Find<ButtonController>("BUTTON_FAVORITE")->SetPushCallback(Bind(this, &MenuHomeBgChange::OnFavorite));
}

Task MenuHomeBgChange::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    // A reference into the loaded configuration: an empty entry is replaced there as well, though
    // nothing is saved at this point.
    std::string& stored = GameManager::LoadConfig().homeBgFileName;
    if (stored.empty())
        stored = GameDefine::HOME_BG_EMPTY_ID;
    strSettingBg = stored;

    Find<TextController>("anchor_main/anim_main/GroupSet_list/Text_label")
        ->SetText(MenuText("HOME_BG_CHANGE_SUB_TITLE"));
    for (const HomeBgTable::HomeBgTableData& data : homeBgTable->homeBgDataList) {
        // The reference holds only until the next row is added, since the vector may move its
        // items as it grows. The callback is therefore given the file name and not the item.
        const ItemBg& item = itemList.emplace_back(ExtScrollRect::VQX_AddCloneContent(scrollRect, objScrollBase), data);
        item.Button()->SetPushCallback(Bind(this, &MenuHomeBgChange::OnItem, data.bgFileName));
    }
    // An empty list passes at once.
    co_await WaitWhile([this] { return std::ranges::any_of(itemList, &ItemBg::IsLoading); });

    Refresh();
    // Started without waiting, so the start-up ends while the animation is still running.
    Start(OpenAnimation());
}

Task MenuHomeBgChange::OpenAnimation()
{
    SetIsStartUpEndFadeIn(false);
    Find<Animator>("anchor_main/anim_main")->SetTrigger("FOR_TOP_MAIN_IN");
    Start(MenuTitleAnimation::inAnim(top_GO));
    co_await TriggerAndWait(Find<Animator>("anchor_buttonSets/anim_buttonSets"), "FOR_TOP_BUTTON_IN");
}

Task MenuHomeBgChange::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // The exchange empties the list first, so no disposed row remains in it.
    for (const ItemBg& item : std::exchange(itemList, {}))
        item.Dispose();
}

void MenuHomeBgChange::Refresh()
{
    for (const ItemBg& item : itemList)
        item.Mark(strSettingBg, strSelectBg);
    // With A in use, picking A keeps the button off and picking B turns it on. After the decision
    // the selection is empty, and the button goes off again.
    btnDecide->SetEnable(!strSelectBg.empty() && strSelectBg != strSettingBg);
}

void MenuHomeBgChange::OnItem(const std::string& bgFileName)
{
    strSelectBg = bgFileName;
    Refresh();
}

void MenuHomeBgChange::OnDecide()
{
    if (strSelectBg.empty())
        return;
    // Takes the selection over and clears it in one step, so that Refresh below shows the row as
    // in use and no longer as selected.
    strSettingBg = std::exchange(strSelectBg, {});

    // The new name is put into a clone, which is then handed over for saving.
    PrefsData::DATA_CONFIG config = GameManager::ConfigData().Clone();
    config.homeBgFileName = strSettingBg;
    const bool isSaved = GameManager::SaveConfig(config) == PrefsData::EResult::Success;
    Refresh();
    ReportSave(isSaved, {.title = MenuText("HOME_BG_CHANGE_DLG_TITLE"), .text = ConfirmationText()});
}

void MenuHomeBgChange::OnFavorite()
{
    ctrl->RequestChangeMenu(MenuDefine::EMenuType::Favorite);
}

} // namespace VQX::Menu
