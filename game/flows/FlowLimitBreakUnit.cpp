/*
 * Shows what a limit break has brought a unit, as a row of animations and result screens.
 * `PresentationOf` rebuilds the unit's earlier state from the player's data and derives the flags
 * that choose the screens. `Execute` loads the five screens into the host menu, then `Present`
 * runs them for one unit after another. The player's data must already hold the limit breaks when
 * the flow starts, since the earlier state is got by counting back.
 */
#include "game/flows/FlowLimitBreakUnit.h"

#include "game/core/define/Display.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/flows/FlowEnd.h"
#include "game/menus/growth/MenuLimitBreakUnitScreens.h"
#include "game/ui/scenes/SceneNodeType.h"

namespace VQX::Flow::FlowLimitBreakUnit {
namespace {

using Bonus = GameDefine::EUnitLimitBreakParameterUpType;

// `isExact` asks for the bonus at the unit's very count, and not at or below it.
bool HasBonus(const UserUnitCardData& unit, Bonus bonus, bool isExact)
{
    const MasterSack& masters = GameManager::GetMasterSack();
    const std::string limitBreakId = masters.GetCardLimitBreakMasterID(unit.MasterCardID());
    return masters.checkLimitBreak_Type_Enable(limitBreakId, unit.LimitBreakCount(), bonus, isExact);
}

// True if one of the three kinds of skill has a bonus. `isExact` holds for all three alike.
bool HasSkillBonus(const UserUnitCardData& unit, bool isExact)
{
    return HasBonus(unit, Bonus::JingiSkillLevelNow, isExact) || HasBonus(unit, Bonus::LeaderSkillLevelNow, isExact) ||
           HasBonus(unit, Bonus::OhgiSkillLevelMax, isExact);
}

bool HasExtraSkill(const UserUnitCardData& unit)
{
    return !unit.GetReadMasterSkill_jingi_Plus_IsLock();
}

// Compares the levels themselves, and counts a change only if the unit has the skill in question,
// so a level that rises for a skill it lacks shows nothing.
bool HasAnySkillRisen(const UserUnitCardData& before, const UserUnitCardData& after)
{
    // The third slot counts only while the extra skill is unlocked. With slots 0 and 1 empty and
    // slot 2 still locked, a risen level is not reported.
    const bool hasArt =
        after.IsHaveJingiData(0) || after.IsHaveJingiData(1) || (after.IsHaveJingiData(2) && HasExtraSkill(after));
    return (before.LeaderSkillLevel() != after.LeaderSkillLevel() && after.IsHaveLeaderSkillData(0)) ||
           (before.OhgiLevelMax() != after.OhgiLevelMax() && after.IsHaveOhgiData()) ||
           (before.JingiLevel() != after.JingiLevel() && hasArt);
}

} // namespace

// Empty if the player doesn't hold the unit; `Execute` then goes on to the next one.
std::optional<Presentation> PresentationOf(const UserRewardData::UnitLimitBreakInfo& info)
{
    const UserData& player = GameManager::GetUserData();
    const auto before = player.GetUserData_UnitCard_ByUnitMasterID(info.unitMasterID, true);
    const auto after = player.GetUserData_UnitCard_ByUnitMasterID(info.unitMasterID, false);
    if (!before || !before->isHaveCard())
        return std::nullopt;
    // Takes the new limit breaks back: a unit now at 3 that gained 2 is shown as coming from 1.
    // This needs `before` to be an object apart from `after`, or both sides would show the lower
    // count.
    before->AddLimitBreakCount(-info.limitBreakAddCount);

    // A gain of several steps can jump over a bonus. Going from 1 to 3 with a skill bonus at 2, an
    // exact look at 3 finds nothing, so for gains other than 1 the skills are looked up at or
    // below the count. That would also find bonuses from long ago, which is why a level must have
    // changed as well. The unlock is covered in a similar way, by comparing the lock before and
    // after.
    return Presentation{
        .beforeUnitData = before,
        .afterUnitData = after,
        .limitBreakCount = info.limitBreakAddCount,
        .isStatusUp = HasBonus(*after, Bonus::StatusUp, true),
        .isTokuseiPlusUnlock =
            HasBonus(*after, Bonus::JingiSkillPlusUnlock, true) || HasExtraSkill(*before) != HasExtraSkill(*after),
        .isTokuseiUp = HasSkillBonus(*after, info.limitBreakAddCount == 1) && HasAnySkillRisen(*before, *after),
        .isTokuseiPlusEnable = HasExtraSkill(*after),
    };
}

namespace {

constexpr const char* ScreensBundle = "menu/limitbreak_unit/scene-ui-limitbreak_unit";

// The screen's type goes into the request as the component to add, and `Screens::Of` later finds
// the child by that same type.
template <class Screen>
Menu::MenuScene::LoadChildMenuRequest ScreenRequest(const char* sceneName)
{
    return {.assetName = sceneName,
            .bundleName = ScreensBundle,
            .addComponentType = SceneNodeType::Of<Screen>(),
            .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
            .isLoadedNonActive = true};
}

// The five screens of one host, any of which may be null until `IsComplete` says otherwise.
struct Screens {
    Ref<Menu::MenuLimitBreakUnitAnimation> cutIn;
    Ref<Menu::MenuLimitBreakUnitAnimationStatusUp> statusUp;
    Ref<Menu::MenuLimitBreakUnitAnimationTokuseiPlus> tokuseiPlus;
    Ref<Menu::MenuLimitBreakUnitResultStatus> statusResult;
    Ref<Menu::MenuLimitBreakUnitResult> skillResult;

    static Screens Of(const Menu::MenuScene& parent)
    {
        return {parent.ChildMenu<Menu::MenuLimitBreakUnitAnimation>(),
                parent.ChildMenu<Menu::MenuLimitBreakUnitAnimationStatusUp>(),
                parent.ChildMenu<Menu::MenuLimitBreakUnitAnimationTokuseiPlus>(),
                parent.ChildMenu<Menu::MenuLimitBreakUnitResultStatus>(),
                parent.ChildMenu<Menu::MenuLimitBreakUnitResult>()};
    }
    bool IsComplete() const { return cutIn && statusUp && tokuseiPlus && statusResult && skillResult; }
};

// Once per host: the screens stay for its later presentations.
Task LoadScreens(Ref<Menu::MenuScene> parent, std::shared_ptr<ContactResult> loadResult)
{
    // One missing screen is enough to request all five again.
    if (Screens::Of(*parent).IsComplete())
        co_return;
    Menu::MenuScene::LoadChildMenusSettings settings;
    settings.AddRequest(ScreenRequest<Menu::MenuLimitBreakUnitAnimation>("Gacha_Anim_Overlimit"));
    settings.AddRequest(ScreenRequest<Menu::MenuLimitBreakUnitAnimationStatusUp>("Gacha_Anim_Overlimit_StatusUp"));
    settings.AddRequest(
        ScreenRequest<Menu::MenuLimitBreakUnitAnimationTokuseiPlus>("Gacha_Anim_Overlimit_TokuseiPlus"));
    settings.AddRequest(ScreenRequest<Menu::MenuLimitBreakUnitResultStatus>("Gacha_Overlimit_Result_Status"));
    settings.AddRequest(ScreenRequest<Menu::MenuLimitBreakUnitResult>("Gacha_Overlimit_Result"));
    // The callback shares ownership of the result, so it has somewhere to write even if this task
    // is stopped before the load ends.
    co_await parent->LoadChildMenus(std::move(settings),
                                    [loadResult](const ContactResult& result) { *loadResult = result; });
}

// Starts an animation and waits for its end. The screen must exist at the start; during the wait
// it may go away, which ends the wait.
template <class Screen>
Task UntilIdle(Ref<Screen> screen, Presentation shown)
{
    screen->StartAnimation(shown.beforeUnitData, shown.afterUnitData);
    while (screen && !screen->IsIdle())
        co_await NextFrame();
}

// The counterpart for result screens, which are waited for until they are closed and not until
// they are idle.
template <class Screen>
Task WhileOpen(Ref<Screen> screen, Menu::MenuLimitBreakUnitResultBase::Settings settings)
{
    screen->Open(settings);
    while (screen && screen->IsOpen())
        co_await NextFrame();
}

// Runs strictly one screen after another: the cut-in for each unit, then status, then skills. A
// plain status gain shows the cut-in, the status animation and its result, and skips the rest.
Task Present(Screens screens, Presentation shown, bool isGachaMode)
{
    const Menu::MenuLimitBreakUnitResultBase::Settings results{.beforeUnitData = shown.beforeUnitData,
                                                               .afterUnitData = shown.afterUnitData,
                                                               .limitBreakCount = shown.limitBreakCount,
                                                               .isGachaMode = isGachaMode,
                                                               .isTokuseiPlusUnlock = shown.isTokuseiPlusUnlock,
                                                               .isTokuseiPlusEnable = shown.isTokuseiPlusEnable};
    co_await UntilIdle(screens.cutIn, shown);
    if (shown.isStatusUp) {
        co_await UntilIdle(screens.statusUp, shown);
        co_await WhileOpen(screens.statusResult, results);
    }
    if (shown.isTokuseiPlusUnlock)
        co_await UntilIdle(screens.tokuseiPlus, shown);
    // An unlocked extra skill opens the skill result too, even if no level has risen. When both
    // apply, it opens once.
    if (shown.isTokuseiUp || shown.isTokuseiPlusUnlock)
        co_await WhileOpen(screens.skillResult, results);
    // The animation screens are closed only here, so they stay open behind the result screens
    // until the last of those is done. The same flags as above choose them, so a screen that
    // wasn't started isn't closed. The result screens need no call, as `WhileOpen` has waited for
    // them to close.
    screens.cutIn->Close();
    if (shown.isStatusUp)
        screens.statusUp->Close();
    if (shown.isTokuseiPlusUnlock)
        screens.tokuseiPlus->Close();
}

} // namespace

Task Execute(Settings settings, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);
    // Without a host there is nowhere to load the screens, and the callback gets the result as it
    // was created.
    if (!settings.parentMenu)
        co_return;
    const auto loadResult = std::make_shared<ContactResult>();
    co_await LoadScreens(settings.parentMenu, loadResult);
    // The host may have gone during the load. An empty set then fails the completeness test below,
    // so the null host is never used.
    const Screens screens = settings.parentMenu ? Screens::Of(*settings.parentMenu) : Screens{};
    if (loadResult->IsError() || !screens.IsComplete()) {
        result = {.state = EResultState::Contact_Error, .contactResult = *loadResult};
        co_return;
    }
    // Each unit's presentation is worked out just before it is shown, and the same five screens
    // serve them all.
    for (const UserRewardData::UnitLimitBreakInfo& info : settings.unitLimitBreakInfoList) {
        if (const std::optional<Presentation> shown = PresentationOf(info))
            co_await Present(screens, *shown, settings.isGachaMode);
    }
}

} // namespace VQX::Flow::FlowLimitBreakUnit
