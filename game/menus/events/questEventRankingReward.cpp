/*
 * Lists what each band of places in an event's ranking earns, beside the player's own points and
 * place. OnCreate puts placeholders in the texts and hides the row template; StartUp then binds
 * the close button, writes the player's standing and asks the server for the bands. When they
 * arrive, setRankingRewardList turns them into cloned rows. The event comes from the menu
 * controller's selected detail, and without a controller or a detail the placeholders stay.
 */
#include "game/menus/events/questEventRankingReward.h"

#include "engine/base/Outcome.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/events/QuestEventConnection.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(questEventRankingReward, "VQX.Menu.questEventRankingReward");

namespace {

// Ends in a slash because Path appends the child's name directly.
constexpr const char* MainPath = "anchor_Main/anim_Main/";
constexpr const char* NoRank = "-";

std::string Path(std::string_view child)
{
    return std::string(MainPath) + std::string(child);
}

} // namespace

void questEventRankingReward::OnCreate()
{
    MenuScene::OnCreate();
    pointText = Find<TextController>(Path("Asset_MyData/Text_Num_TotalPoint"));
    rankText = Find<TextController>(Path("Asset_MyData/Text_Num_Rank"));
    rowBase = Find(Path("Asset_List/Scroll View/Viewport/Content/Prefab_Rank"));
    pointText->SetText("0");
    rankText->SetText(NoRank);
    rowBase->SetActive(false);
}

// The bands are asked for at each opening; without them the window still opens, empty, and closes as it should.
Task questEventRankingReward::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    qCon = ParentNode().As<questEventMenuController>();
    // Neither the close button nor the player's standing needs the bands, so both are ready before
    // the request is sent.
    BindClose();
    ShowOwnStanding();
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the coroutine, across the wait below.
    const auto& detail = qCon ? qCon->SelectEventDetail() : std::nullopt;
    Outcome<std::optional<std::vector<eventRankingReward>>> bands;
    co_await questEventConnection::rankingReward(ctrl, detail ? detail->event_master_id : std::string(),
                                                 [bands](bool, auto record) { bands.Set(std::move(record)); });
    // When a return to the title is requested, the window stops here, with no rows made and no
    // report to the controller that the scene change is complete.
    if (ctrl->IsRequestReturnTitle())
        co_return;
    // The callback drops its flag, so two things are tested: that an outcome was set, and that the
    // optional inside it holds a list.
    if (bands && *bands)
        setRankingRewardList(**bands);
    if (qCon)
        qCon->sceneChangeComp();
}

void questEventRankingReward::BindClose()
{
    const auto close = Find<ButtonController>(Path("Asset_floatingWindowBase/Button_Close"));
    // The page plays the closing sound as it comes back.
    close->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    close->SetPushCallback(Bind(this, [](questEventRankingReward& window) {
        if (window.qCon)
            window.qCon->sceneChange(QuestEventSceneName::Quest_Event);
    }));
}

void questEventRankingReward::ShowOwnStanding() const
{
    const auto& detail = qCon ? qCon->SelectEventDetail() : std::nullopt;
    // Leaves the "0" and "-" that OnCreate wrote.
    if (!detail)
        return;
    pointText->SetText(std::to_string(detail->user_event_point_data->event_point));
    const int rank = detail->event_point_ranking_data->event_ranking;
    // Only places from 1 up are real, so 0 and negative values show the dash.
    rankText->SetText(rank > 0 ? fmt::format("{}位", rank) : std::string(NoRank));
}

std::string questEventRankingReward::BandText(const eventRankingReward& band)
{
    // Equal ends mean a single place, which is written without a range.
    if (band.end_ranking == band.start_ranking)
        return fmt::format("{}位", band.start_ranking);
    return fmt::format("{}～{}位", band.start_ranking, band.end_ranking);
}

void questEventRankingReward::setRankingRewardList(const std::vector<eventRankingReward>& bands)
{
    // Clearing first lets a further call replace the list instead of adding to it.
    ClearRows();
    const Ref<ScrollRect> view = Find<ScrollRect>(Path("Asset_List/Scroll View"));
    for (const eventRankingReward& band : bands) {
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(view, rowBase);
        row->Find<TextController>("Text_Num")->SetText(BandText(band));
        const std::string name = GameManager::GetAttachmentItemName(
            GameDefine::ConvPresentTypeFromString(band.mail_attachment_type), band.mail_attachment_content);
        row->Find<TextController>("Text_Name")->SetText(fmt::format("{} × {}", name, band.mail_attachment_num));
        // The icon is built from present data, which takes the raw type string, unlike the name
        // lookup above, which needs it converted.
        auto present = std::make_shared<UserPresentData>();
        present->SetData(band.mail_attachment_type, band.mail_attachment_content, band.mail_attachment_option,
                         band.mail_attachment_num);
        if (const Ref<UIIconLoader> icon = row->Find<UIIconLoader>("Prefab_Icon_Item")) {
            icon->CreateIcon_ByPresentData(present);
            if (const Ref<ButtonController> iconButton = icon->Button())
                iconButton->SetPushEnable(false);
        }
        rows.push_back(row);
    }
}

// Destroys only the clones; rowBase isn't in the list and stays for later calls.
void questEventRankingReward::ClearRows()
{
    for (const Ref<GameObject>& row : rows) {
        if (row)
            row->Destroy();
    }
    rows.clear();
}

} // namespace VQX::Menu
