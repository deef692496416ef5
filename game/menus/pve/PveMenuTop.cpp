/*
 * Fills the view from the event, profiles and rankings that the controller holds. StartUp checks
 * the period against the remembered one, records it, binds the buttons, shows the term's figures,
 * loads the bonus pictures, and hands over to a fade that opens touch. The remembered names feed
 * the captions and headings, so they must be stored before those are written. After that nowClick
 * gates the presses: a press that is taken sets it, and OnUpdate clears it a moment later. Ways to
 * another mode also pass through Guarded, which can run StartUp again on this same object, so its
 * steps have to bear repeating.
 */
#include "game/menus/pve/PveMenuTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/Obscured.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/League.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/menus/pve/scoreImage.h"
#include "game/menus/pvp/NewPveMenuTop.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/meimetuText.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(PveMenuTop, "VQX.Menu.PveMenuTop");

namespace {

using GameDefine::EPvERank;
using GameDefine::EUnitParameterType;
using PVE_MODE = PvEMenuControler::PVE_MODE;
using ESECommonUI = SoundDefine::ESECommonUI;
using Parts::Show;

// The W1 and W2 helpers append to these without adding a slash, so the paths given to them begin
// with one.
constexpr const char* Window1Name = "anchor_main/anim_main/Asset_PvEBase/PvE_Window001";
constexpr const char* Window2Name = "anchor_main/anim_main/Asset_PvEBase/PvE_Window002";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
// Capital MM is the month and small mm the minutes. The year is left out, so both ends of a period
// read as day and time alone.
constexpr const char* PeriodPattern = "MM/dd HH:mm";
// Follows the next grade's name in the goal text, which then reads as "to that grade, still", with
// the remaining points in a text of their own.
constexpr const char* GoalSuffix = "まで　あと";
constexpr float TouchLockSeconds = 0.1f;
// Alpha gained per second: at 3 the picture goes from hidden to full in about a third of a second.
constexpr float GradeFadePerSecond = 3;

// What the top remembers for the whole run.
struct Memory {
    // HasPeriodChanged judges by the ids whether a season or term has been replaced. The names are
    // for display, though an empty old name also keeps the notice from being shown.
    EncString seasonMasterID;
    EncString turmMasetrID;
    std::string seasonName;
    std::string turmName;
};
// Held outside the scene object, so the static accessors can read it without a scene and a newly
// created top finds what the last one stored.
PerRun<Memory> memory;

std::string Period(DateTime start, DateTime end, std::string_view joint)
{
    return start.ToString(PeriodPattern) + std::string(joint) + end.ToString(PeriodPattern);
}

// The resident text is itself the pattern, and the season's or term's name goes into its
// placeholder.
std::string Named(std::string_view id, const std::string& name)
{
    return Engine::Format(GameManager::GetResidentText(id), name);
}

// For these kinds a smaller value is the better one, so SortBonus turns the meaning of the sign
// round for them.
bool IsReceivedDamage(EUnitParameterType type)
{
    return type == EUnitParameterType::PRM_RCV_ATKDMG || type == EUnitParameterType::PRM_RCV_OHGDMG;
}

// At its parent's origin, then moved in world units.
void PlaceWithOffset(const Ref<ImageAssetController>& image, Vector3 offset)
{
    const Ref<Transform> transform = image->GetGameObject()->GetTransform();
    // Going back to the origin first keeps the offsets from adding up when a slot is filled again:
    // an offset of 20 applied twice still gives 20, not 40.
    transform->SetLocalPosition({0, 0, 0});
    transform->SetPosition(transform->Position() + offset);
}

// "Prefab_Chara_Up", "Prefab_Chara_Up (1)" ...
std::string SlotName(std::string_view base, int k)
{
    return k == 0 ? std::string(base) : fmt::format("{} ({})", base, k);
}

} // namespace

// The characters of the bonus, split by whether it helps them, and the pictures to load for them.
struct PveMenuTop::BonusSides {
    // Both lists hold an id once, in order of first appearance, and the position in the list is
    // the number of the slot that shows it.
    std::vector<std::string> up;
    std::vector<std::string> down;
    // Gets one request per bonus entry, repeats included, so it can be longer than the two lists
    // together.
    std::vector<miniCharaCreate::dlParam> downloads;
};

// Returns a reference into the run's memory, not a copy: a later Remember or resetOldValue changes
// what a kept reference reads.
const std::string& PveMenuTop::seasonName()
{
    return memory->seasonName;
}

const std::string& PveMenuTop::turmName()
{
    return memory->turmName;
}

// With the old ids empty, HasPeriodChanged finds neither a season nor a term that ended, so the
// next visit starts without a notice whatever is open then.
void PveMenuTop::resetOldValue()
{
    *memory = {};
}

// Relies on this scene sitting directly under the controller in the node tree.
Ref<PvEMenuControler> PveMenuTop::Controler() const
{
    return ParentNode().As<PvEMenuControler>();
}

Ref<GameObject> PveMenuTop::W1(std::string_view path) const
{
    return top_GO->Find(std::string(Window1Name) + std::string(path));
}

Ref<GameObject> PveMenuTop::W2(std::string_view path) const
{
    return top_GO->Find(std::string(Window2Name) + std::string(path));
}

// A missing parent or child is passed over without a word, so a layout lacking one of the texts
// still works with the rest.
void PveMenuTop::SetText(const Ref<GameObject>& from, std::string_view path, const std::string& text) const
{
    if (const Ref<GameObject> found = from ? from->Find(path) : nullptr)
        Parts::Write(found->GetComponent<TextController>(), text);
}

// --- Creation ---

void PveMenuTop::OnCreate()
{
    // Locked from the start. OnUpdate leaves the lock alone until StartUp has set nowStart.
    nowClick = true;
    MenuScene::OnCreate();
    top_Animator = top_GO->Find<Animator>("anchor_main/anim_main");
    if (top_Animator)
        top_Animator->SetEnabled(true);
    // Back from an opponent, the bar shows the player again.
    ShowLeagueStatusBar(true);
    // The picture stays invisible until FadeInGrade, so that it is not seen while it is still
    // loading.
    kaikyu = W2("/PvE_Grade/Image_Grade")->GetComponent<ImageAssetController>();
    kaikyu->SetAlpha(0);
    const Ref<GameObject> decision = top_GO->Find(std::string(ButtonsPath) + "/Button_Decision");
    SetText(decision, "gfx/Text00", GameManager::GetResidentText("PVE_SEARCH_ENEMY"));
    SetText(decision, "gfx/Text00_Sub", GameManager::GetResidentText("PVE_SEARCH_ENEMY_SUB"));
    SetText(W1("/PvE_Effect/Button_UP"), "gfx/text00", GameManager::GetResidentText("PVE_EFFECT_UP"));
    SetText(W1("/PvE_Effect/Button_Down"), "gfx/text00", GameManager::GetResidentText("PVE_EFFECT_DOWN"));
}

// --- Start-up ---

Task PveMenuTop::StartUp(SceneArgs inArg)
{
    const Ref<PvEMenuControler> controler = Controler();
    // Touch goes off by the scene object's name, and FadeInGrade turns it on under the same name.
    // The early returns below leave it off, since both lead away from this view.
    controler->rayCast(GetGameObject()->Name(), false);
    co_await MenuScene::StartUp(inArg);
    // Matters when StartUp runs again on a top already in use: it keeps OnUpdate from releasing
    // the lock during the loads and lets OnBonusTab below pass its press check.
    nowStart = false;

    eventData = controler->OpenEvent();
    seasonPoint = controler->SeasonPoint();
    if (!eventData) // the controller has left already
        co_return;
    // Must come before Remember, which overwrites the old period that this compares with.
    if (HasPeriodChanged())
        co_return;
    // BindButtons and ShowHeadings take the season's and term's names from the memory, so it is
    // written before either runs.
    Remember();

    BindButtons();
    ShowPeriods();
    ShowTabs(false);
    ShowHeadings(false);
    myProfile = controler->Profile();
    seasonProfile = controler->SeasonProfile();
    remainPointText = W2("/PvE_Grade/Image_GoalPoint/Text_Num_GoalPoint")->GetComponent<TextController>();
    kaikyuAtoText = W2("/PvE_Grade/Image_GoalPoint/Text_GoalPoint")->GetComponent<TextController>();
    gauge = W2("/PvE_Grade/Gauge/slider")->GetComponent<Image>();
    // A restart does not pass through OnCreate, and the fade loop does nothing if the alpha is
    // still 1 from the last time.
    kaikyu->SetAlpha(0);
    LoadGradeImage(myProfile);
    // ShowGrade compares with the grade found here, so the search has to come first.
    FindNeedRankingRank();
    ShowGrade(myProfile);

    // Reuses the component that an earlier StartUp added instead of putting a second one on the
    // same object.
    score = W2("/PvE_Score/Season_Score/Contents")->GetOrAddComponent<scoreImage>();
    ranking = W2("/PvE_Rank/Season_Rank/Contents")->GetOrAddComponent<scoreImage>();
    outOfRanking = W2("/PvE_Rank/Season_Rank/NoRank");
    score->setScore(myProfile->PvE_Point());
    const auto term = eventData->OpenTermData();
    ShowPlace(controler->RankingSack()->nowTurm.MyRankNumber(), myProfile->PvE_Point(), term->NeedPvePoint());

    // Called directly, not by a press: nowStart is still false, so it neither stops at the lock
    // nor plays the tab sound.
    OnBonusTab(true);
    const BonusSides sides = SortBonus();
    // The slots take both the pictures and their offsets from members set by this load, so filling
    // waits until it is done.
    co_await LoadBonusPictures(sides);
    FillBonusSlots(sides);
    ShowBonusPeriod();

    if (!TutorialManager::Instance() || !TutorialManager::Instance()->CheckTrigger(SceneTrigger::PVE_MENU2))
        ctrl->LoadAndPlayMenuVoice(MenuSceneCtrl::MenuVoice::Pve);
    // From here OnUpdate may release nowClick, yet touch itself stays off until the fade has
    // ended.
    nowStart = true;
    nowClick = true;
    co_await WaitWhile([this] { return kaikyu->IsLoading(); });
    // Runs as a task of its own, so StartUp completes without waiting for the fade.
    Start(FadeInGrade());
}

// A season or term other than the one shown last time has ended: its notice, and home.
bool PveMenuTop::HasPeriodChanged() const
{
    const auto term = eventData->OpenTermData();
    const Memory& old = *memory;
    // Both names unchanged counts as the same period, and the ids are not looked at.
    if (old.turmName == std::string(term->PveTurmName()) && old.seasonName == eventData->pveEventName)
        return false;
    // Needs a remembered id, a different id now, and a remembered name. On the first visit the
    // memory is empty, so the test fails and no notice appears. Going from season "A" to season
    // "B" passes it.
    const bool seasonEnded = !old.seasonMasterID.value().empty() &&
                             old.seasonMasterID.value() != std::string(eventData->EventMasterID()) &&
                             !old.seasonName.empty();
    const bool termEnded = !old.turmMasetrID.value().empty() &&
                           old.turmMasetrID.value() != std::string(term->PveTurmMasterID()) && !old.turmName.empty();
    if (!seasonEnded && !termEnded)
        return false;
    // The notice runs as a separate task, which needs a non-const object, while this check is
    // const. If season and term ended together, the season's notice is the one shown.
    const_cast<PveMenuTop*>(this)->Start(const_cast<PveMenuTop*>(this)->ShowPeriodEnded(seasonEnded));
    return true;
}

Task PveMenuTop::ShowPeriodEnded(bool isSeason)
{
    const Ref<PvEMenuControler> controler = Controler();
    // The callback and the wait below hold copies of this outcome, and the wait ends when the
    // callback sets its copy, so the copies have to share one state.
    const Outcome<bool> shown;
    const auto done = [shown] { shown.Set(true); };
    if (isSeason)
        controler->dialogSeasonOpen(done);
    else
        controler->dialogTurmOpen(done);
    co_await WaitUntil([shown] { return static_cast<bool>(shown); });
    // Reached after the notice has reported back, so the player sees the reason before the view is
    // left.
    controler->returnHomeSet();
}

// Can be const because it writes to the run's memory and to the other top's static values, not to
// members of this scene.
void PveMenuTop::Remember() const
{
    const auto term = eventData->OpenTermData();
    memory->turmName = term->PveTurmName();
    memory->seasonName = eventData->pveEventName;
    memory->turmMasetrID = std::string(term->PveTurmMasterID());
    // The line after next takes the earlier end of the two: with a season ending on the 30th and
    // its term on the 10th, the result shows the 10th.
    memory->seasonMasterID = std::string(eventData->EventMasterID());
    // The battle's result reads when the league it was fought in ends, whichever league that was.
    NewPveMenuTop::endTime() = std::min(DateTime(eventData->EndDate()), DateTime(term->EndDate()));
    NewPveMenuTop::seasonName() = memory->seasonName;
    NewPveMenuTop::turmName() = memory->turmName;
}

void PveMenuTop::BindButtons()
{
    const Ref<GameObject> buttons = top_GO->Find(ButtonsPath);
    Button_Decision = buttons->Find<ButtonController>("Button_Decision");
    Button_TotalPoint = buttons->Find<ButtonController>("Button_Season");
    Button_RankingSeason = buttons->Find<ButtonController>("Button_Season_Ranking");
    Button_RankingTurm = buttons->Find<ButtonController>("Button_Term_Ranking");

    Button_Decision->SetPushCmnSEType(ESECommonUI::TapButton);
    Button_Decision->SetPushCallback(Bind(this, &PveMenuTop::OnDecision));
    SetText(Button_TotalPoint->GetGameObject(), "gfx/Text00", Named("PVE_REWARD_BTN", memory->seasonName));
    Button_TotalPoint->SetPushCmnSEType(ESECommonUI::TapButton);
    // The page's address travels as the button's label, and OnWebPage receives it as its second
    // argument. The rule button below works the same way with another address.
    Button_TotalPoint->SetLabel(GameManager::GetMasterStr_Url(eventData->rewardURLID()));
    Button_TotalPoint->SetPushCallback(Bind(this, &PveMenuTop::OnWebPage));
    SetText(Button_RankingSeason->GetGameObject(), "gfx/Text00", Named("PVE_SEASON_RANKING_BTN", memory->seasonName));
    // Both ranking buttons share one handler, and the bound flag tells season (true) from term
    // (false).
    Button_RankingSeason->SetPushCallback(Bind(this, &PveMenuTop::OnRanking, true));
    SetText(Button_RankingTurm->GetGameObject(), "gfx/Text00", Named("PVE_TURM_RANKING_BTN", memory->turmName));
    Button_RankingTurm->SetPushCallback(Bind(this, &PveMenuTop::OnRanking, false));

    const Ref<ButtonController> rule = W1("/PvE_Rule/Button_Rule")->GetComponent<ButtonController>();
    SetText(rule->GetGameObject(), "gfx/text00", GameManager::GetResidentText("PVE_RULE"));
    rule->SetPushCmnSEType(ESECommonUI::TapButton);
    rule->SetLabel(GameManager::GetMasterStr_Url(eventData->URLID()));
    rule->SetPushCallback(Bind(this, &PveMenuTop::OnWebPage));

    const auto bindTab = [this](const Ref<GameObject>& tab, auto handler) {
        const Ref<ButtonController> button = tab->GetComponent<ButtonController>();
        // No common push sound here: the tab handlers play the change sound themselves once past
        // the lock, so a refused press stays silent.
        button->SetPushCmnSEType(ESECommonUI::None);
        button->SetPushCallback(Bind(this, handler));
    };
    bindTab(W2("/Button_Season_Number"), &PveMenuTop::OnSeasonTab);
    bindTab(W2("/Button_Term_Number"), &PveMenuTop::OnTermTab);
    W1("/PvE_Effect/Button_UP")
        ->GetComponent<ButtonController>()
        ->SetPushCallback(Bind(this, &PveMenuTop::OnBonusTab, true));
    W1("/PvE_Effect/Button_Down")
        ->GetComponent<ButtonController>()
        ->SetPushCallback(Bind(this, &PveMenuTop::OnBonusTab, false));
    // Silent for the same reason as the tabs above, as OnBonusTab plays the sound after its own
    // check.
    for (const char* path : {"/PvE_Effect/Button_UP", "/PvE_Effect/Button_Down"})
        W1(path)->GetComponent<ButtonController>()->SetPushCmnSEType(ESECommonUI::None);
}

void PveMenuTop::ShowPeriods()
{
    const auto term = eventData->OpenTermData();
    SetText(W1("/PvE_Rule/PvE_Info"), "text00", GameManager::GetResidentText("PVE_INFO"));
    SetText(W1("/PvE_Effect/PvE_Info"), "text00", GameManager::GetResidentText("PVE_EFFECT_INFO"));
    SetText(W1("/PvE_Effect/PvE_Head_Effect"), "text00", GameManager::GetResidentText("PVE_EFFECT_TIME"));
    SetText(W1("/PvE_Rule/PvE_Head_Season"), "text00", eventData->pveEventName);
    SetText(W1("/PvE_Rule/PvE_Head_Season"), "text01", Period(eventData->StartDate(), eventData->EndDate(), "～"));
    SetText(W1("/PvE_Rule/PvE_Head_Term"), "text00", term->PveTurmName());
    SetText(W1("/PvE_Rule/PvE_Head_Term"), "text01", Period(term->StartDate(), term->EndDate(), "～"));
    const Ref<GameObject> guide = top_GO->Find(std::string(ButtonsPath) + "/PvE_Info/Text");
    // A restart finds the component from the last StartUp still on the object. It is destroyed at
    // once, so the new one starts with the present guide texts alone.
    if (const Ref<meimetuText> old = guide->GetComponent<meimetuText>())
        old->DestroyComponentNow();
    const Ref<meimetuText> blinking = guide->AddComponent<meimetuText>();
    for (const std::string& text : eventData->guideTextList)
        blinking->setText(text);
    SetText(W2("/Button_Season_Number"), "gfx/text00", eventData->pveEventName);
    SetText(W2("/Button_Term_Number"), "gfx/text00", term->PveTurmName());
}

// The season tab is lit on the season view, the term tab on the term view; both take presses.
void PveMenuTop::ShowTabs(bool isSeason)
{
    const Ref<ButtonController> season = W2("/Button_Season_Number")->GetComponent<ButtonController>();
    const Ref<ButtonController> term = W2("/Button_Term_Number")->GetComponent<ButtonController>();
    season->SetSurfaceDisable(!isSeason);
    season->SetSelect(false);
    term->SetSurfaceDisable(isSeason);
    term->SetSelect(false);
}

void PveMenuTop::ShowHeadings(bool isSeason)
{
    // Looks the texts up on each call, so it can run for either view without other setup than the
    // remembered names.
    seasonAndTurmText = W2("/PvE_Grade/PvE_Info/text00")->GetComponent<TextController>();
    scoreText = W2("/PvE_Score/PvE_Info/text00")->GetComponent<TextController>();
    rankingText = W2("/PvE_Rank/PvE_Info/text00")->GetComponent<TextController>();
    const std::string& name = isSeason ? memory->seasonName : memory->turmName;
    Parts::Write(seasonAndTurmText, Named(isSeason ? "PVE_RANK_INFO_SEASON" : "PVE_RANK_INFO_TURM", name));
    Parts::Write(scoreText, Named(isSeason ? "PVE_SEASON_SCORE" : "PVE_TURM_SCORE", name));
    Parts::Write(rankingText, Named(isSeason ? "PVE_SEASON_RANK" : "PVE_TURM_RANK", name));
}

// The lowest grade that places reach rather than points.
void PveMenuTop::FindNeedRankingRank()
{
    // Stands if no grade in the loop below has a promotion ranking.
    needRankingRank = EPvERank::Champion;
    for (int grade = static_cast<int>(EPvERank::Bigginer_3); grade <= static_cast<int>(EPvERank::Champion); ++grade) {
        // Grades are looked up from the lowest upwards and those without a master row are skipped,
        // so the first hit is the lowest one that asks for a ranking.
        const auto row =
            GameManager::GetMasterData_PvERank(std::string(GameDefine::ConvStrFromPvERank(EPvERank(grade))));
        if (row && row->PromotionRanking() >= 1) {
            needRankingRank = EPvERank(grade);
            return;
        }
    }
}

void PveMenuTop::ShowGrade(const std::shared_ptr<UserProfilePvEData>& record)
{
    // What counts is the grade to be reached, not the present one. If needRankingRank has value
    // 12, a player at 10 aims for 11 and sees gauge and points; a player at 11 aims for 12 and
    // sees the ranking condition instead.
    const int next = static_cast<int>(record->PvE_Rank()) + 1;
    const bool byPoints = next < static_cast<int>(needRankingRank);
    Show(W2("/PvE_Grade/Image_GoalPoint"), byPoints);
    Show(W2("/PvE_Grade/Gauge"), byPoints);
    Show(W2("/PvE_Grade/Text"), !byPoints);
    if (!byPoints) {
        SetText(W2("/PvE_Grade"), "Text", eventData->ranking_condition_text);
        return;
    }
    const float ratio = record->PvE_NextRank_Ratio();
    // A ratio that is not a finite number, such as one from a division by zero, shows an empty
    // gauge.
    gauge->SetFillAmount(std::isfinite(ratio) ? ratio : 0);
    Parts::Write(kaikyuAtoText, std::string(GameDefine::ConvStrFromPVERank(EPvERank(next))) + GoalSuffix);
    Parts::Write(remainPointText, std::to_string(record->PvE_Remainin_Point()));
}

// An empty image id loads nothing, and the grade fades in on an empty image.
void PveMenuTop::LoadGradeImage(const std::shared_ptr<UserProfilePvEData>& record)
{
    const std::string id = record->PvE_RankImageID();
    if (id.empty())
        return;
    kaikyu->LoadImage(UIDefine::CreateRankPvEBundleName(id), id);
}

void PveMenuTop::ShowPlace(int place, int points, int needPoints)
{
    // Too few points hide the place even when there is one: place 5 with 900 of 1000 points shows
    // the no-rank sign, and so does place 0 with enough points.
    const bool isOut = points < needPoints || place < 1;
    Show(ranking, !isOut);
    Show(outOfRanking, isOut);
    if (!isOut)
        ranking->setScore(place);
}

// --- The bonus ---

PveMenuTop::BonusSides PveMenuTop::SortBonus() const
{
    BonusSides sides;
    for (const pveEffectOvra& entry : eventData->bonusOvraList) {
        // The two tests differ when the entry helps. Attack +10 gives true and false, so up;
        // damage received -10 gives false and true, so up; damage received +10 gives true and
        // true, so down. A value of 0 counts as not negative.
        const bool isUp = (entry.value >= 0) !=
                          IsReceivedDamage(MASTER_DATA_PVE_EFFECT_OVRA::GetUnitParameterType(entry.effect_kind));
        std::vector<std::string>& side = isUp ? sides.up : sides.down;
        // Looks at one side only, so a character with both a helpful and a harmful entry appears
        // once on each.
        const bool isNew = std::ranges::find(side, entry.character_master_id) == side.end();
        using Kind = NestInvDefine::EMiniCharImageType;
        // The first entry on a side asks for the joyful or downcast picture that its slot shows; a
        // repeat on that side asks for the normal one.
        sides.downloads.push_back({entry.character_master_id, !isNew ? Kind::Normal : isUp ? Kind::Joy : Kind::Down});
        if (isNew)
            side.push_back(entry.character_master_id);
    }
    return sides;
}

// A load that fails leaves its map empty: no picture, or no offset, of a start-up before.
Task PveMenuTop::LoadBonusPictures(BonusSides sides)
{
    miniCharaImage.clear();
    offsetBank = {};
    co_await miniCharaCreate::load(PicturesHeld(sides.downloads), Bind(this, [](PveMenuTop& self, auto images) {
                                       self.miniCharaImage = std::move(images);
                                   }));
    co_await miniCharaCreate::loadOffset(
        Bind(this, [](PveMenuTop& self, miniCharaCreate::miniCharaOffsetList offsets) { self.offsetBank = offsets; }));
}

void PveMenuTop::FillBonusSlots(const BonusSides& sides)
{
    // Characters past the fifth on a side get no slot here, though their pictures were requested.
    for (int k = 0; k < miniCharaNum; ++k) {
        const Ref<GameObject> up = W1("/PvE_Effect/Asset_Chara_Up/Content/" + SlotName("Prefab_Chara_Up", k));
        const Ref<GameObject> down = W1("/PvE_Effect/Asset_Chara_Down/Content/" + SlotName("Prefab_Chara_Down", k));
        // The two rows are walked as pairs, so a slot missing on one side leaves out the slot of
        // the same number on the other.
        if (!up || !down)
            continue;
        const bool hasUp = k < static_cast<int>(sides.up.size());
        const bool hasDown = k < static_cast<int>(sides.down.size());
        Show(up, hasUp);
        Show(down, hasDown);
        if (hasUp)
            FillBonusSlot(up->GetComponent<ButtonController>(), sides.up[k], true);
        if (hasDown)
            FillBonusSlot(down->GetComponent<ButtonController>(), sides.down[k], false);
    }
}

// A character without a picture keeps her label and press: the slot stays usable, only empty.
void PveMenuTop::FillBonusSlot(const Ref<ButtonController>& button, const std::string& id, bool isUp)
{
    const Ref<ImageAssetController> image = button->GetGameObject()->Find<ImageAssetController>("gfx/Mask/Image_Chara");
    // Emptying the bank first makes the picture added below number 0, which is the index set
    // afterwards, even when the slot was filled before.
    image->ClearImageAssetBank();
    PlaceWithOffset(image, miniCharaCreate::charaOffSet(&offsetBank, id, isUp));
    // The key is the id with the mood joined on, so one character can have a different picture on
    // each side.
    const auto picture = miniCharaImage.find(id + (isUp ? "Joy" : "Down"));
    if (picture != miniCharaImage.end())
        image->AddImageAsset(picture->second);
    image->SetImage(picture != miniCharaImage.end() ? 0 : -1);
    // The press handler gets the id back from this label, while the side is captured in the
    // handler.
    button->SetLabel(id);
    button->SetPushCmnSEType(ESECommonUI::None);
    button->SetPushCallback(Bind(this, [isUp](PveMenuTop& self, const std::string&, const std::string& label) {
        self.OnBonusCharacter(label, isUp);
    }));
}

void PveMenuTop::ShowBonusPeriod()
{
    // A date text that cannot be parsed becomes a default date, so the period line is still
    // written.
    const auto parsed = [](const std::string& text) { return DateTime::Parse(text).value_or(DateTime()); };
    SetText(W1("/PvE_Effect/PvE_Head_Effect"), "text01",
            Period(parsed(eventData->bonusData.start_date), parsed(eventData->bonusData.end_date), " ～ "));
}

Task PveMenuTop::FadeInGrade()
{
    while (kaikyu->GetAlpha() < 1) {
        // Capped at 1, so the loop ends on full alpha. At 60 frames a second it adds 0.05 a frame
        // and takes about twenty frames.
        kaikyu->SetAlpha(std::min(1.f, kaikyu->GetAlpha() + GradeFadePerSecond * Time::Delta()));
        co_await NextFrame();
    }
    // Touch and the lock open together here, and the timer is cleared so that the next lock runs
    // its full time.
    Controler()->rayCast(GetGameObject()->Name(), true);
    nowClick = false;
    timer = 0;
}

// --- Animation and the touch lock ---

Task PveMenuTop::OpenAnimation()
{
    // The title comes in first, and the main panel and the button set follow once it has finished.
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopInToTheEnd(top_Animator, top_GO->Find<Animator>(ButtonsPath));
}

// Counts while a lock is set after start-up and releases it once past 0.1 seconds. With frames of
// 0.04 seconds the sum goes 0.04, 0.08, 0.12, and the third frame lets go. This also frees the
// view after a press that led nowhere.
void PveMenuTop::OnUpdate()
{
    if (!nowStart || !nowClick)
        return;
    timer += Time::Delta();
    if (timer > TouchLockSeconds) {
        nowClick = false;
        timer = 0;
    }
}

// --- Presses ---

// A way on is taken only while the season, the term and the bonus run; once the bonus has moved on, the league is
// fetched again and the top starts afresh.
void PveMenuTop::Guarded(std::function<void()> action)
{
    const Ref<PvEMenuControler> controler = Controler();
    // A mode change already under way refuses the press, as does the lock of a press just before.
    if (controler->NowSceneChange() || nowClick)
        return;
    nowClick = true;
    if (!controler->checkCanNext())
        return;
    // The answer arrives by callback, so the action is kept in the binding and runs later from
    // OnBonusAnswer, or not at all.
    controler->checkOvraBonus(false, Bind(this, &PveMenuTop::OnBonusAnswer, std::move(action)));
}

void PveMenuTop::OnBonusAnswer(std::function<void()> action, bool isRunning)
{
    if (isRunning) {
        action();
        return;
    }
    // StartUp runs on this same object after the fetch, and the pressed action is dropped; the
    // player has to press again.
    Controler()->kousin(Bind(this, [](PveMenuTop& self) { self.Start(self.StartUp({})); }));
}

void PveMenuTop::OnDecision()
{
    Guarded(Bind(this, [](PveMenuTop& self) { self.Controler()->SetNextMode(PVE_MODE::LIST); }));
}

void PveMenuTop::OnRanking(bool isSeason)
{
    Guarded(Bind(this, [isSeason](PveMenuTop& self) {
        // Set before the mode is requested, so the choice is in place when the ranking view opens.
        self.Controler()->turmFseasonT = isSeason;
        self.Controler()->SetNextMode(PVE_MODE::RANKING);
    }));
}

void PveMenuTop::OnBonusCharacter(const std::string& label, bool isUp)
{
    Guarded(Bind(this, [label, isUp](PveMenuTop& self) {
        // Inside the guarded action, so the sound is heard when the way on is open, not on a
        // refused press.
        SoundManager::PlaySECmnUI(ESECommonUI::ChangeTab, SoundManager::CH_SE);
        self.Controler()->selectCharacterMasterID = label;
        self.Controler()->effUpTdownF = isUp;
        self.Controler()->SetNextMode(PVE_MODE::OVRABONUS);
    }));
}

// Needs no period check, since it leaves the league's mode as it is. An empty label opens nothing
// but still takes the short lock.
void PveMenuTop::OnWebPage(const std::string&, const std::string& label)
{
    if (nowClick)
        return;
    nowClick = true;
    if (!label.empty())
        GameManager::CreateWebViewWindow(label, true, [] {});
}

void PveMenuTop::OnSeasonTab()
{
    if (nowClick)
        return;
    nowClick = true;
    SoundManager::PlaySECmnUI(ESECommonUI::ChangeTab, SoundManager::CH_SE);
    ShowSeasonView();
}

void PveMenuTop::OnTermTab()
{
    if (nowClick)
        return;
    nowClick = true;
    SoundManager::PlaySECmnUI(ESECommonUI::ChangeTab, SoundManager::CH_SE);
    ShowTermView();
}

// Points, grade, place and the points needed for a place all change to the season's together;
// taking one from the term would compare figures of different periods.
void PveMenuTop::ShowSeasonView()
{
    ShowTabs(true);
    W2("/Button_Season_Number")
        ->GetComponent<ButtonController>()
        ->playAnimForce(ButtonController::EAnimationType::Pressed);
    score->setScore(seasonPoint);
    ShowHeadings(true);
    LoadGradeImage(seasonProfile);
    ShowPlace(Controler()->RankingSack()->nowSeason.MyRankNumber(), seasonPoint, eventData->needPVEPoint());
    ShowGrade(seasonProfile);
}

// The counterpart of the season view, with the same figures that StartUp showed first.
void PveMenuTop::ShowTermView()
{
    ShowTabs(false);
    W2("/Button_Term_Number")
        ->GetComponent<ButtonController>()
        ->playAnimForce(ButtonController::EAnimationType::Pressed);
    score->setScore(myProfile->PvE_Point());
    ShowHeadings(false);
    ShowGrade(myProfile);
    LoadGradeImage(myProfile);
    ShowPlace(Controler()->RankingSack()->nowTurm.MyRankNumber(), myProfile->PvE_Point(),
              eventData->OpenTermData()->NeedPvePoint());
}

void PveMenuTop::OnBonusTab(bool isUp)
{
    // Before start-up has finished, this is StartUp choosing the first tab. Afterwards it is a
    // press, which the lock can refuse.
    if (nowStart) {
        if (nowClick)
            return;
        nowClick = true;
        SoundManager::PlaySECmnUI(ESECommonUI::ChangeTab, SoundManager::CH_SE);
    }
    const Ref<ButtonController> up = W1("/PvE_Effect/Button_UP")->GetComponent<ButtonController>();
    const Ref<ButtonController> down = W1("/PvE_Effect/Button_Down")->GetComponent<ButtonController>();
    (isUp ? up : down)->playAnimForce(ButtonController::EAnimationType::Pressed);
    // The chosen tab keeps its lit surface and the other is dimmed, matching the list shown below.
    up->SetSurfaceDisable(!isUp);
    down->SetSurfaceDisable(isUp);
    Show(W1("/PvE_Effect/Asset_Chara_Up"), isUp);
    Show(W1("/PvE_Effect/Asset_Chara_Down"), !isUp);
}

} // namespace VQX::Menu
