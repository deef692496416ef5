/*
 * Plays the battle's pop-ups (damage numbers, heal numbers and notices) in two settings and checks
 * what they show, when they show it and where they stand. The first fixture finds single pop-ups
 * placed in a gallery and drives them directly. The second opens the pop-up scene, builds a
 * controller with pools and plays through that, so that its LateUpdateSelf can place several
 * pop-ups against each other and against the canvas. Time or a frame has to pass between playing
 * and reading, so the tests sleep, step or wait until IsPlaying turns false.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"
#include "game/battle/hud/popups/UIBattlePopup_Damage.h"
#include "game/battle/hud/popups/UIBattlePopup_Take.h"
#include "game/battle/hud/popups/UIBattlePopup_TakeNum.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/support/game/GameTest.h"

#include <fmt/format.h>

namespace VQX::Battle {
namespace {

using EDamageSz = UIBattlePopup_Damage::EDamageSz;

class PopupsTest : public Testing::GameTest {
protected:
    void SetUp() override { Play("gallery BattleHudGallery"); }

    // The parent node is fetched through Wait, so a test can call this first thing, with no wait
    // of its own for the gallery.
    template <class Popup>
    Ref<Popup> Pop(std::string_view name)
    {
        return Wait("Canvas_Gallery/Pops")->Find<Popup>(name);
    }

    // Reads a number back from its digit images, one child a place, in child order and without the
    // places that are switched off. The values are image indices, not digits: they match the
    // digits for set 0 but not for another set. An active child must carry an
    // ImageAssetController.
    static std::vector<int> DigitsShown(const GameObject& number)
    {
        std::vector<int> shown;
        for (const Ref<GameObject>& place : number.Children()) {
            if (place->IsActiveSelf())
                shown.push_back(place->GetComponent<ImageAssetController>()->UseImageAssetIndex());
        }
        return shown;
    }
};

TEST_F(PopupsTest, DamageSizesAndTheDigitSetOfEachEffect)
{
    EXPECT_EQ(UIBattlePopup_Damage::ScaleOf(EDamageSz::S), 0.8f);
    EXPECT_EQ(UIBattlePopup_Damage::ScaleOf(EDamageSz::L), 1.2f);
    // The cast 7 gets the neutral factor 1.0, so a size without a factor of its own leaves the
    // number unscaled.
    EXPECT_EQ(UIBattlePopup_Damage::ScaleOf(static_cast<EDamageSz>(7)), 1.0f);
    EXPECT_EQ(UIBattlePopup_TakeNum::DigitSetOf(EBtlEffectType::RegenValue), 1);
    EXPECT_EQ(UIBattlePopup_TakeNum::DigitSetOf(EBtlEffectType::LsUp_Psv), 1);
    EXPECT_EQ(UIBattlePopup_TakeNum::DigitSetOf(EBtlEffectType::DmgCut), 0);
    EXPECT_EQ(UIBattlePopup_Take::SysImageName(EBtlEffSysType::Miss), "POP_10_901R");
    EXPECT_EQ(UIBattlePopup_Take::SysImageName(EBtlEffSysType::NoResponse), "POP_10_912R");
    EXPECT_EQ(UIBattlePopup_Take::SysImageName(static_cast<EBtlEffSysType>(10)), "");
}

TEST_F(PopupsTest, ADelayedDamageStaysHiddenForItsDelayAndIgnoresAnotherWhilePlaying)
{
    const Ref<UIBattlePopup_Damage> pop = Pop<UIBattlePopup_Damage>("Asset_Damage");
    EXPECT_FALSE(pop->GetGameObject()->IsActiveSelf()) << "set-up hides it";
    // The last argument is a delay of half a second. IsPlaying is true at once although the object
    // stays inactive, so a caller must not take "playing" for "visible". The two checks fall at
    // 0.4 s and at 0.4 + 0.2 = 0.6 s, one on each side of the delay.
    pop->Play(1234, 2, EDamageSz::L, true, false, nullptr, {}, 0.5f);
    EXPECT_TRUE(pop->IsPlaying());
    Sleep(0.4f);
    EXPECT_FALSE(pop->GetGameObject()->IsActiveSelf());
    Sleep(0.2f);
    EXPECT_TRUE(pop->GetGameObject()->IsActiveSelf());
    // The size is applied to the child anim_ofs, so that is where the factor 1.2 of size L has to
    // be read.
    EXPECT_EQ(pop->GetGameObject()->Find("anim_ofs")->GetTransform()->LocalScale().x, 1.2f);
    EXPECT_TRUE(pop->GetGameObject()->Find("anim_ofs/VerticalLayoutGroups/ofs_Critical")->IsActiveSelf());
    EXPECT_THAT(DigitsShown(*pop->GetGameObject()->Find("anim_ofs/Pos_Contents_DamageNum/Contents_DamageNum")),
                testing::ElementsAre(1, 2, 3, 4));

    // Had this call been accepted, the scale would read 0.8 for size S. A pop-up that is still
    // playing drops the call, so whoever wants to reuse one has to wait until IsPlaying is false.
    pop->Play(5, 1, EDamageSz::S, false, false, nullptr, {}, 0);
    EXPECT_EQ(pop->GetGameObject()->Find("anim_ofs")->GetTransform()->LocalScale().x, 1.2f) << "ignored";
    WaitUntil("the damage's end", [&pop] { return !pop->IsPlaying(); });
    EXPECT_FALSE(pop->GetGameObject()->IsActiveSelf());
}

TEST_F(PopupsTest, APopUpCutShortByHidingItsLayerIsHiddenWhenTheLayerComesBack)
{
    const Ref<UIBattlePopup_Damage> pop = Pop<UIBattlePopup_Damage>("Asset_Damage");
    const Ref<UIBattlePopup_TakeNum> heal = Pop<UIBattlePopup_TakeNum>("Asset_TakeNum");
    pop->Play(1163, 2, EDamageSz::M, false, false, nullptr, {}, 0);
    heal->PlayHeal(120, nullptr, {}, 0);
    // Neither pop-up has a delay, so both are visible and in the middle of their animation when
    // the layer goes.
    Sleep(0.2f);
    const Ref<GameObject> layer = pop->GetGameObject()->Parent();
    layer->SetActive(false); // a special move's cut-in hides all pop-ups
    Step();
    layer->SetActive(true);
    // The layer is active again by now, so a pop-up that is inactive here was switched off itself
    // and is not merely covered by its parent.
    for (const Ref<GameObject>& shown : {pop->GetGameObject(), heal->GetGameObject()})
        EXPECT_FALSE(shown->IsActiveSelf()) << shown->Name() << " frozen half-played";
    // The interrupted run has to count as ended too. If it did not, the next Play would be dropped
    // like one made during an animation, and the pop-up could not be used again.
    EXPECT_FALSE(pop->IsPlaying());
    pop->Play(5, 1, EDamageSz::S, false, false, nullptr, {}, 0);
    EXPECT_TRUE(pop->GetGameObject()->IsActiveSelf()) << "free for the next hit";
}

TEST_F(PopupsTest, AHealShowsItsNumberInTheHealDigitsWithoutALabel)
{
    const Ref<UIBattlePopup_TakeNum> pop = Pop<UIBattlePopup_TakeNum>("Asset_TakeNum");
    pop->PlayHeal(120, nullptr, {}, 0);
    EXPECT_TRUE(pop->GetGameObject()->IsActiveSelf());
    // IsEnable is the switch of the image component, not of its object. The digits hang under the
    // same POP_10 object, so hiding the label by deactivating that object would take the number
    // with it.
    EXPECT_FALSE(pop->GetGameObject()->Find<ImageAssetController>("anim_ofs/POP_10")->IsEnable());
    EXPECT_THAT(DigitsShown(*pop->GetGameObject()->Find("anim_ofs/POP_10/Contents_Num")),
                testing::ElementsAre(11, 12, 10))
        << "digit d of set 1 is image 10 + d";
    WaitUntil("the heal's end", [&pop] { return !pop->IsPlaying(); });
}

TEST_F(PopupsTest, ANoticeOutsideTheTableShowsWithItsLabelHidden)
{
    const Ref<UIBattlePopup_Take> pop = Pop<UIBattlePopup_Take>("Asset_Take");
    // A kind outside the table is not refused: the pop-up becomes active, runs and ends with label
    // and icon disabled, so a caller that waits on IsPlaying is not held up.
    pop->PlaySys(static_cast<EBtlEffSysType>(-1), nullptr, {}, 0, {0, 40});
    EXPECT_TRUE(pop->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(pop->GetGameObject()->Find<ImageAssetController>("anim_ofs/POP_10")->IsEnable());
    EXPECT_FALSE(pop->GetGameObject()->Find<ImageAssetController>("anim_ofs/ICN_10")->IsEnable());
    WaitUntil("the notice's end", [&pop] { return !pop->IsPlaying(); });
}

// The pools of the battle's pop-up canvas. Outside a battle a pop-up is not moved over its target: every one starts
// where its template stands, as the numbers of two enemies that stand one behind the other from the camera do.
class PopupPoolsTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Play("scene Battle_Pop");
        pops = UIBattlePopupCtrl::Create(Scenes::Find(BattleDefine::SCENENAME_UI_POP));
        // A failed assertion leaves SetUp here, before CreateItems is called through a null
        // controller.
        ASSERT_TRUE(pops);
        // The 2 does not limit how many numbers can show at once: a test below has four damage
        // numbers up after this call.
        pops->CreateItems(2);
    }

    // Each call makes a new target, even under a name already used. To hit the same enemy twice a
    // test has to keep the Ref, as is done with `front`.
    Ref<Transform> Unit(const char* name) const { return GameObject::Create(name)->GetTransform(); }

    // The areas come in the panel's child order. Children without the damage component, such as
    // notices, and pop-ups that are not shown are left out.
    std::vector<Rect> ShownAreas() const
    {
        std::vector<Rect> areas;
        for (const Ref<GameObject>& child : pops->GetGameObject()->Find("panel")->Children()) {
            if (const Ref<UIBattlePopup_Damage> popup = child->GetComponent<UIBattlePopup_Damage>();
                popup && popup->IsShown())
                areas.push_back(popup->Area());
        }
        return areas;
    }

    // The first shown pop-up of that kind in the pools.
    template <class Popup>
    Ref<Popup> Shown() const
    {
        for (const Ref<GameObject>& child : pops->GetGameObject()->Find("panel")->Children()) {
            if (const Ref<Popup> popup = child->GetComponent<Popup>(); popup && popup->IsShown())
                return popup;
        }
        // Null means that no pop-up of this kind is shown; the caller has to check for it.
        return nullptr;
    }

    static bool Overlap(const Rect& first, const Rect& second) { return !first.Intersection(second).IsEmpty(); }

    Ref<UIBattlePopupCtrl> pops;
};

// Each number shown over another enemy is raised above those shown before it, which keep their place; a second number
// of the same enemy stays where its first is.
TEST_F(PopupPoolsTest, DamageNumbersOfDifferentTargetsStandOneAboveTheOther)
{
    const Ref<Transform> front = Unit("Front");
    const Ref<Transform> behind = Unit("Behind");
    ASSERT_TRUE(pops->PlayDamage(649, EDamageSz::M, 1, false, false, front, {}, 0));
    Step();
    // The numbers get their places in LateUpdateSelf, which the test calls itself, so areas are
    // read only after it. This first number is placed alone and its area is the reference for
    // those that follow.
    pops->LateUpdateSelf();
    const std::vector<Rect> first = ShownAreas();
    ASSERT_EQ(first.size(), 1u);

    ASSERT_TRUE(pops->PlayDamage(146, EDamageSz::S, 1, false, false, behind, {}, 0));
    ASSERT_TRUE(pops->PlayDamage(649, EDamageSz::M, 1, false, false, Unit("Beside"), {}, 0));
    ASSERT_TRUE(pops->PlayDamage(20, EDamageSz::M, 1, false, false, front, {}, 0));
    Step();
    pops->LateUpdateSelf();
    const std::vector<Rect> shown = ShownAreas();
    ASSERT_EQ(shown.size(), 4u);
    // The comparison is exact, so 649 and 20, both in size M on `front`, must have the same area
    // although they differ in their number of digits.
    EXPECT_TRUE(std::ranges::count(shown, first[0]) == 2) << "the first stays, and its target's second lies on it";
    int raised = 0;
    for (std::size_t one = 0; one < shown.size(); ++one) {
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            // Equal areas are let through because the two numbers of `front` share one; pairs that
            // differ must not touch each other's space.
            if (shown[one] != shown[other])
                EXPECT_FALSE(Overlap(shown[one], shown[other])) << one << " and " << other;
        }
        // A larger y is higher up. The numbers of `behind` and `Beside` count here and the two of
        // `front` do not, which makes 2 of 4.
        raised += shown[one].y > first[0].y ? 1 : 0;
    }
    EXPECT_EQ(raised, 2);
}

// As many numbers of different enemies at once as a battle holds units climb no further than the canvas's top: those
// that the column would carry past it stand below the first.
TEST_F(PopupPoolsTest, ANumberThatWouldClimbOffTheCanvasStandsBelowTheOthers)
{
    // All numbers are played before the first placing, each on a target of its own, so none may
    // share another's place.
    for (int unit = 0; unit < UIBattlePopupCtrl::UNITNUMMAX; ++unit)
        ASSERT_TRUE(pops->PlayDamage(100 + unit, EDamageSz::M, 1, false, false,
                                     Unit(fmt::format("Enemy{}", unit).c_str()), {}, 0));
    Step();
    pops->LateUpdateSelf();
    const std::vector<Rect> shown = ShownAreas();
    ASSERT_EQ(shown.size(), std::size_t{UIBattlePopupCtrl::UNITNUMMAX});
    // Areas are compared directly with this rectangle, so Area and the panel's GetRect have to use
    // the same space.
    const Rect room = pops->GetGameObject()->Find("panel")->GetTransform().As<RectTransform>()->GetRect();
    int below = 0;
    for (std::size_t one = 0; one < shown.size(); ++one) {
        EXPECT_LE(shown[one].Max().y, room.Max().y) << one;
        EXPECT_GE(shown[one].y, room.y) << one;
        for (std::size_t other = one + 1; other < shown.size(); ++other)
            EXPECT_FALSE(Overlap(shown[one], shown[other])) << one << " and " << other;
        below += shown[one].y < shown[0].y ? 1 : 0;
    }
    EXPECT_GT(below, 0) << "the room above the first holds them all: the test shows nothing";
}

// A pop-up over a unit at the screen's edge, a damage number past its right side or a miss past its left, is moved in
// sideways until it lies whole on the canvas; its height is kept.
TEST_F(PopupPoolsTest, APopUpPastASideOfTheCanvasIsMovedInUntilItIsWhole)
{
    const Rect room = pops->GetGameObject()->Find("panel")->GetTransform().As<RectTransform>()->GetRect();
    ASSERT_TRUE(pops->PlayDamage(649, EDamageSz::M, 1, false, false, Unit("AtTheRight"), {}, 0));
    ASSERT_TRUE(pops->PlaySys(EBtlEffSysType::Miss, Unit("AtTheLeft"), {}, 0, {}));
    Step();
    // Both start places cross an edge: one begins 20 units short of the right side, too little
    // room for the number, the other 60 units beyond the left side.
    const struct {
        Ref<UIBattlePopup_Base> popup;
        float x;
    } cases[] = {{Shown<UIBattlePopup_Damage>(), room.Max().x - 20}, {Shown<UIBattlePopup_Take>(), room.x - 60}};
    for (const auto& one : cases) {
        ASSERT_TRUE(one.popup);
        const Ref<Transform> place = one.popup->GetGameObject()->GetTransform();
        place->SetLocalPosition(Vector3(one.x, 40, 0)); // where a unit at the edge puts it
        // The position is set by hand, since no battle moves the pop-up over its unit, and the
        // placing follows at once with no frame between them that could move it again.
        pops->LateUpdateSelf();
        const Rect area = one.popup->Area();
        EXPECT_GE(area.x, room.x) << one.popup->GetGameObject()->Name();
        EXPECT_LE(area.Max().x, room.Max().x) << one.popup->GetGameObject()->Name();
        EXPECT_TRUE(area.x == room.x || area.Max().x == room.Max().x) << "moved no further than it must";
        EXPECT_EQ(place->LocalPosition().y, 40);
    }
}

} // namespace
} // namespace VQX::Battle
