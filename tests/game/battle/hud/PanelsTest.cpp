/*
 * Runs the HUD's panels in a gallery scene instead of a battle: the stage counters, the panels
 * over the opponents and the raid boss's gauge. The cases set values directly, call the panels'
 * update methods themselves where a frame matters, and then read the scene's texts, images and
 * active flags. The order of those calls is part of what is checked, since drawing order, hiding
 * and the gauges' movement are settled in the updates and not when a value is set.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"
#include "game/battle/hud/upper/UIBattleUpperInfo.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/units/BattleUnit.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Battle {
namespace {

using NumSize = UIBattleUpperInfo::NoticeItem::NoticeNumberItem::NumSize;

class PanelsTest : public Testing::GameTest {
protected:
    void SetUp() override { Play("gallery BattleHudGallery"); }

    // Initialises the component on every call, not only the first, so a case that calls it again
    // repeats Init on the same object.
    Ref<UIBattleStageInfoCtrl> Stage()
    {
        const auto stage = Wait("Canvas_Gallery/panel/anchor_stage")->GetComponent<UIBattleStageInfoCtrl>();
        stage->Init({});
        return stage;
    }

    // Unlike the stage helper this does not call Init; a case that needs the facade behind the
    // panels has to pass it in itself.
    Ref<UIBattleUpperInfoCtrl> Upper() { return Wait("Canvas_Gallery/Upper")->Find<UIBattleUpperInfoCtrl>("panel"); }

    // A living unit made outside any battle, with 100 HP so that a drop to 0 gives its gauge
    // something to drain. It does not belong to the gallery, and the cases that make one destroy
    // it at their end.
    static Ref<BattleUnit> Unit(GameDefine::ELine line)
    {
        const auto unit = GameObject::Create("Unit")->AddComponent<BattleUnit>();
        unit->Param().values.SetValue(EBtlParamName::Life, 100);
        unit->Status().SetNowHp(100);
        unit->SetLine(line);
        return unit;
    }

    // Only the horizontal place varies between panels, as that is what orders those within the
    // front line.
    static void PlaceAt(const UIBattleUpperInfo& panel, float x)
    {
        panel.GetTransform().As<RectTransform>()->SetAnchoredPosition({x, 0});
    }

    // Goes through Stage(), so the component is initialised once more before the text is read; the
    // numbers set earlier have to survive that.
    std::string StageText(std::string_view path)
    {
        return Stage()->GetGameObject()->Find<TextController>(path)->GetText();
    }
};

TEST_F(PanelsTest, TheCountersKeepTheirValuesAndShowThemWithinTwoDigits)
{
    const Ref<UIBattleStageInfoCtrl> stage = Stage();
    // The counts are stored as given and only the text is limited to 0 to 99: 150 reads "99" and
    // -2 reads "0".
    stage->ResetDropNum(150, -2);
    EXPECT_EQ(stage->NormalDropNum(), 150);
    EXPECT_EQ(stage->RareDropNum(), -2);
    EXPECT_EQ(StageText("anim_main/Asset_Drop/Text_DropItem"), "99");
    EXPECT_EQ(StageText("anim_main/Asset_rareDrop/Text_DropItem"), "0");

    stage->SetTurnNum(99);
    EXPECT_EQ(StageText("anim_main/Asset_turn/Text_turn_number"), "99");
    stage->SetStageNumMax(12);
    // The right-hand image shows the last digit, and its picture index is the digit itself: 12
    // gives 2.
    EXPECT_EQ(stage->GetGameObject()
                  ->Find<ImageAssetController>("anim_main/Asset_stageNumber/ImageText_right")
                  ->UseImageAssetIndex(),
              2);
    EXPECT_EQ(stage->FlyingEffectCount(), 0) << "battle quality 0 builds no flights";
    stage->_initDrop();
    EXPECT_FALSE(stage->IsInitDrop()) << "outside a battle's command or performance step";
}

TEST_F(PanelsTest, NineOpponentsGetEightPanelsTheTemplatesTheLast)
{
    const Ref<UIBattleUpperInfoCtrl> upper = Upper();
    upper->CreateItems(3);
    EXPECT_EQ(upper->InfoNum(), 3);
    EXPECT_EQ(upper->CursorNum(), 3);
    upper->CreateItems(2);
    EXPECT_EQ(upper->InfoNum(), 3) << "a smaller wave adds nothing";

    // Nine are asked for and the count stops at the maximum, so index 7 is the last panel and
    // index 8 gives null. The template objects serve as the last panel and cursor, which is why
    // these two carry the plain names.
    upper->CreateItems(9);
    EXPECT_EQ(upper->InfoNum(), UIBattleUpperInfoCtrl::GAUGE_MAX);
    EXPECT_EQ(upper->CursorNum(), UIBattleUpperInfoCtrl::GAUGE_MAX);
    EXPECT_EQ(upper->GetInfo(7)->GetGameObject()->Name(), "InfoGroup");
    EXPECT_EQ(upper->GetCursor(7)->GetGameObject()->Name(), "Asset_TargetCursor");
    EXPECT_FALSE(upper->GetInfo(8));

    // Panels without a unit stay hidden.
    upper->UpdateSelf();
    for (int index = 0; index < upper->InfoNum(); ++index)
        EXPECT_FALSE(upper->GetInfo(index)->GetGameObject()->IsActiveSelf()) << index;
}

TEST_F(PanelsTest, CountdownsGrowSmallerTheFurtherOffTheyAre)
{
    // 0 and 1 share the largest size, each step up to 4 takes the next smaller one, and 12 shows
    // that it shrinks no further.
    const struct {
        int value;
        NumSize size;
    } cases[] = {{0, NumSize::XL}, {1, NumSize::XL}, {2, NumSize::L},
                 {3, NumSize::M},  {4, NumSize::S},  {12, NumSize::S}};
    for (const auto& [value, size] : cases)
        EXPECT_EQ(UIBattleUpperInfo::NoticeItem::NoticeNumberItem::SizeOf(value), size) << value;

    const Ref<UIBattleUpperInfoCtrl> upper = Upper();
    upper->CreateItems(1);
    const UIBattleUpperInfo::NoticeItem* notices = upper->GetInfo(0)->Notices();
    ASSERT_TRUE(notices);
    auto items = notices->noticeNumber;
    items[0].SetValue(2);
    EXPECT_EQ(items[0].ShownSize(), NumSize::L);
    // A negative value means no countdown: the number's own object is switched off.
    items[1].SetValue(-1);
    EXPECT_FALSE(items[1].topGO->IsActiveSelf());
    upper->GetInfo(0)->SetDispNoticeNumber(false);
    EXPECT_FALSE(notices->topGO->IsActiveSelf()) << "three -1 hide the group";
}

TEST_F(PanelsTest, FrontLinePanelsDrawOverBackLineOnesAndTheLeftmostOnTop)
{
    // The back-line unit stands furthest left, at -300, so it would be drawn on top if position
    // alone decided. The line is compared first, and position only orders the two front panels at
    // 100 and -100.
    const Ref<UIBattleUpperInfoCtrl> upper = Upper();
    upper->CreateItems(4);
    const Ref<BattleUnit> front = Unit(GameDefine::ELine::Front);
    const Ref<BattleUnit> frontLeft = Unit(GameDefine::ELine::Front);
    const Ref<BattleUnit> back = Unit(GameDefine::ELine::Back);
    // Handles taken before the update, because it reorders the list that GetInfo reads: afterwards
    // index 0 is another panel.
    const std::vector<Ref<UIBattleUpperInfo>> panels = {upper->GetInfo(0), upper->GetInfo(1), upper->GetInfo(2),
                                                        upper->GetInfo(3)};
    panels[0]->ResetOvra(front);
    PlaceAt(*panels[0], 100);
    panels[1]->ResetOvra(nullptr);
    panels[2]->ResetOvra(back);
    PlaceAt(*panels[2], -300);
    panels[3]->ResetOvra(frontLeft);
    PlaceAt(*panels[3], -100);

    upper->LateUpdateSelf();
    // Drawn in list order: the back line first, then the front line from the right, and the panel without a unit last.
    EXPECT_EQ(upper->GetInfo(0), panels[2]);
    EXPECT_EQ(upper->GetInfo(1), panels[0]);
    EXPECT_EQ(upper->GetInfo(2), panels[3]);
    EXPECT_EQ(upper->GetInfo(3), panels[1]);
    // The sorted list must also reach the scene, where a later sibling is drawn over an earlier
    // one.
    EXPECT_LT(panels[2]->GetGameObject()->SiblingIndex(), panels[3]->GetGameObject()->SiblingIndex());
    for (const Ref<BattleUnit>& unit : {front, frontLeft, back})
        unit->GetGameObject()->DestroyNow();
}

TEST_F(PanelsTest, AKilledUnitsPanelShowsWhileItsGaugeDrains)
{
    BattleUICtrl facade; // the panels show while its pop-ups do
    const Ref<UIBattleUpperInfoCtrl> upper = Upper();
    upper->Init({}, &facade);
    upper->CreateItems(1);
    const Ref<UIBattleUpperInfo> panel = upper->GetInfo(0);
    const Ref<BattleUnit> unit = Unit(GameDefine::ELine::Front);
    unit->SetDispChara(true);
    panel->ResetOvra(unit);
    upper->UpdateSelf();
    EXPECT_TRUE(panel->GetGameObject()->IsActiveSelf());

    // The HP is at 0 before either notice, and the change is reported before the kill, so the
    // gauge already has a drain to show when the kill hides the panel.
    unit->Status().SetNowHp(0);
    upper->OnChangeHp(unit, true);
    upper->OnKilledUnit(unit);
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf()) << "hidden at the kill";
    Step();
    upper->UpdateSelf();
    EXPECT_TRUE(panel->GetGameObject()->IsActiveSelf()) << "and back while the gauge drains";
    // Long enough for the drain to finish; two updates after it are enough for the panel to go.
    Sleep(1.5f);
    upper->UpdateSelf();
    upper->UpdateSelf();
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf()) << "gone once it shows nothing";
    unit->GetGameObject()->DestroyNow();
}

TEST_F(PanelsTest, ShowingThePanelsOneByOneShowsTheLayerHiddenAsAWhole)
{
    const Ref<UIBattleUpperInfoCtrl> upper = Upper();
    upper->CreateItems(2);
    // The second argument chooses between the layer's own object, when false, and the single
    // panels, when true.
    upper->SetActive(false, false);
    EXPECT_FALSE(upper->GetGameObject()->IsActiveSelf());
    upper->SetActive(false, true);
    EXPECT_FALSE(upper->GetGameObject()->IsActiveSelf()) << "hiding by panel leaves the layer as it was";

    // A panel under an inactive layer stays invisible whatever its own flag says, so showing panel
    // by panel has to switch the layer on as well.
    upper->SetActive(true, true);
    EXPECT_TRUE(upper->GetGameObject()->IsActiveSelf()) << "the camera's return to the base view";
    EXPECT_TRUE(upper->GetInfo(0)->GetGameObject()->IsActiveSelf());
}

// A raid boss of 50,000 HP at 10,000 a bar falls to 23,000: the shown HP runs down 900 a frame (a thirtieth of the
// fall), the trail with it, while the stacked bars stand at the bottom of the shown value's bar plus one HP, until the
// shown value reaches the bar of 23,000.
TEST_F(PanelsTest, ARaidBossOfFiveBarsFallsNineHundredAFrameHeldAtItsBarsBottom)
{
    constexpr int Max = 50000;
    constexpr int PerBar = 10000;
    constexpr int Target = 23000;
    const Ref<GameObject> status = Wait("Canvas_Gallery/Upper")->Find("panel/anchor_hpGauge/BossStatus");
    // The component is added here, so the case sets it up itself. The bar size goes in before the
    // first HP value, because the number of bars follows from both: 50000 / 10000 = 5.
    const Ref<UIBattleMultiHPGauge> gauge = status->AddComponent<UIBattleMultiHPGauge>();
    gauge->Init();
    gauge->SetHpPerBar(PerBar);
    gauge->SetActive(true);
    // With true the gauge jumps straight to the value, which gives the run its start at 50000;
    // with false, below, the updates walk it down.
    gauge->SetHp(Max, Max, true);
    EXPECT_EQ(gauge->BarNum(), 5);

    const auto fill = [&status](std::string_view bar) { return status->Find<Image>(bar)->FillAmount(); };
    const auto hpText = [&status] { return status->Find<TextController>("Img_HP/Num_HP")->GetText(); };
    constexpr float OneHpOfTheWhole = 5.0f / Max; // the front bar's fill at a bar's bottom + 1
    gauge->SetHp(Target, Max, false);
    int shown = Max;
    // The step comes from the whole fall and stays the same. Taken anew from the 26100 left after
    // the first frame it would be 870, and the gauge would slow down towards the end. The
    // assertion on the step also ends the loop if the gauge ever stops moving.
    for (int frame = 1; shown > Target; ++frame) {
        SCOPED_TRACE(frame);
        gauge->UpdateSelf();
        ASSERT_EQ(gauge->ShownHp(), shown - 900) << "nine hundred a frame";
        shown = gauge->ShownHp();
        EXPECT_EQ(hpText(), std::to_string(shown));
        // The trail shows the place within the current bar: 49100 after the first frame leaves
        // 9100 of 10000, a fill of 0.91.
        EXPECT_FLOAT_EQ(fill("MultiGauge/Slider_hp_dying"), static_cast<float>(shown % PerBar) / PerBar);
        // Whole-number division gives the bar. Frame 22 shows 30200, still bar 3 and held; frame
        // 23 shows 29300, bar 2 like the target, and the front jumps to its final 0.3 while the
        // trail runs on.
        if (shown / PerBar > Target / PerBar)
            EXPECT_NEAR(fill("MultiGauge/sliderFront"), OneHpOfTheWhole, 1e-6f) << "held at the bar's bottom + 1";
        else
            EXPECT_FLOAT_EQ(fill("MultiGauge/sliderFront"), 0.3f) << "23,000 is three tenths into the third bar";
        EXPECT_EQ(frame == 30, shown == Target) << "thirty frames";
    }
    // One update more than the fall needs, to show that the step does not carry the value past the
    // target.
    gauge->UpdateSelf();
    EXPECT_EQ(gauge->ShownHp(), Target) << "and there it stays";
}

} // namespace
} // namespace VQX::Battle
