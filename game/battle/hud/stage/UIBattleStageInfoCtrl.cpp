/*
 * Shows the wave, turn and drop counters of a battle and flies an effect from a killed unit to the
 * counter for each box it drops. Init binds the panel and builds the pool of effects, and
 * _initDrop has to succeed once before anything can fly. A kill then runs through OnKilledUnit,
 * FlyBoxes and Fly, and the end of the flight through OnArrived to CountBox, which raises the
 * number. A box that cannot fly goes to CountBox directly, so the totals do not depend on the
 * effects. In a raid the counters stay unbound, and their setters skip them.
 */
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"
#include "game/battle/hud/HudBattle.h"
#include "game/battle/hud/HudLinks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Template.h"
#include "engine/base/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/hud/HudProjection.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/save/Config.h"
#include "game/core/util/FindOrAdd.h"
#include "game/core/util/Util.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <cmath>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleStageInfoCtrl, "VQX.Battle.UI.UIBattleStageInfoCtrl");

namespace {

constexpr int CounterShownMax = 99;
constexpr float ReferenceHalfWidth = 640;
constexpr float ReferenceHalfHeight = 360;
constexpr int PathResolution = 10;
constexpr const char* GroupPaths[] = {"Asset_stageNumber", "Asset_turn", "Asset_rareDrop", "Asset_Drop"};

// Limits only the text: 120 reads as 99 and -3 as 0, while the stored count keeps its real value.
std::string CounterText(int value)
{
    return std::to_string(std::clamp(value, 0, CounterShownMax));
}

// The range's pair at `pair` of a flat list (min, max, min, max, ...); 0 where the list is too short.
float DrawFrom(const std::vector<float>& ranges, int pair)
{
    // For the list -200, -100, 100, 200, pair 1 starts at index 2 and draws between 100 and 200.
    // Pair 2 would need indices 4 and 5 and gives 0.
    const std::size_t minIndex = static_cast<std::size_t>(pair) * 2;
    if (minIndex + 1 >= ranges.size())
        return 0;
    return Util::GetRandomFloat(ranges[minIndex], ranges[minIndex + 1]);
}

// Asks for the whole hierarchy, so an icon that is active itself but lies under a hidden group
// does not count as shown. Null counts as hidden.
bool IsShown(const GameObject* object)
{
    return object && object->IsActiveInHierarchy();
}

} // namespace

UIBattleStageInfoCtrl::UIBattleStageInfoCtrl() : BTL_ItemDrop_Drop(Animator::StringToHash("BTL_ItemDrop_Drop")) {}

void UIBattleStageInfoCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, dropEffectTemplate, dropSeNormalBank, dropSeNormalCue, dropSeRareBank, dropSeRareCue, dropEffXRange,
           dropEffYRange, dropTimeRange);
}

void UIBattleStageInfoCtrl::OnUpdate()
{
    // Lets the next counted box play its sound again. Boxes counted between two updates share one.
    isPlaySEDropOnThisFrame = false;
}

void UIBattleStageInfoCtrl::Init(const HudBattle& battle)
{
    // The bound object doubles as the mark that Init has run. A second call would fill the pool
    // twice.
    if (topGO)
        return;
    // Has to be set before BindPanel, which chooses by it what to show and bind.
    isRaid = battle.IsMultiRaid();
    waveMax = battle.waveMax;
    topGO = GetGameObject();
    BindPanel();
    // At low battle quality the pool stays empty, so FreeEffect finds nothing and each box counts
    // at once.
    isEnableDropEffect = GameManager::ConfigData().BattleQuality() != EBattleQuality::Low;
    if (isEnableDropEffect)
        BuildEffectPool();
}

void UIBattleStageInfoCtrl::BindPanel()
{
    // The raid anchor is a sibling of this object, so it is looked up from the parent. It may be
    // missing, which matters only in a raid.
    const Ref<GameObject> anchorRaid = topGO->Parent() ? topGO->Parent()->Find("anchor_raid") : nullptr;
    const Ref<GameObject> animMain = topGO->Find("anim_main");
    if (!animMain) {
        Log::Error("not exist child.{0}", "anim_main");
        return;
    }
    for (const char* path : GroupPaths) {
        if (const Ref<GameObject> group = animMain->Find(path))
            group->SetActive(!isRaid);
    }
    if (isRaid) {
        // The boss display has the affinity icons of its own; there are no drop counters.
        if (anchorRaid) {
            // The same two members hold the icons in both kinds of battle, so SetActiveSansukumi
            // need not know which one it is.
            sansukumiImages[0] = FindOrAdd<ImageAssetController>(*anchorRaid, "Sansukumi/Img_0");
            sansukumiImages[1] = FindOrAdd<ImageAssetController>(*anchorRaid, "Sansukumi/Img_1");
        }
        for (const char* path : {"Img_Sansukumi", "Img_Sansukumi2"}) {
            if (const Ref<GameObject> icon = animMain->Find(path))
                icon->SetActive(false);
        }
        return;
    }
    stageNumberGO = animMain->Find("Asset_stageNumber");
    turnGO = animMain->Find("Asset_turn");
    rareDropGO = animMain->Find("Asset_rareDrop");
    normalDropGO = animMain->Find("Asset_Drop");
    numTexStageNum = FindOrAdd<UINumberTextureSingle>(*animMain, "Asset_stageNumber/ImageText_left");
    numTexStageNumMax = FindOrAdd<UINumberTextureSingle>(*animMain, "Asset_stageNumber/ImageText_right");
    numTextTurn = FindOrAdd<TextController>(*animMain, "Asset_turn/Text_turn_number");
    rareDropAnim = FindOrAdd<Animator>(*animMain, "Asset_rareDrop");
    numTextRareDrop = FindOrAdd<TextController>(*animMain, "Asset_rareDrop/Text_DropItem");
    normalDropAnim = FindOrAdd<Animator>(*animMain, "Asset_Drop");
    numTextNormalDrop = FindOrAdd<TextController>(*animMain, "Asset_Drop/Text_DropItem");
    sansukumiImages[0] = FindOrAdd<ImageAssetController>(*animMain, "Img_Sansukumi");
    sansukumiImages[1] = FindOrAdd<ImageAssetController>(*animMain, "Img_Sansukumi2");
}

void UIBattleStageInfoCtrl::BuildEffectPool()
{
    const Ref<GameObject> root = HudLinks::EffectRoot();
    if (!dropEffectTemplate || !root)
        return;
    // The pool has a fixed size, and an inactive effect is a free one. That is why they are
    // switched off here and why nothing else keeps track of their use.
    for (int index = 0; index < EffectPoolSize; ++index) {
        const Ref<GameObject> effect = dropEffectTemplate->Instantiate(root);
        effect->SetActive(false);
        effects.push_back(effect);
    }
}

void UIBattleStageInfoCtrl::Reset()
{
    ResetDropNum(0, 0);
    SetStageNum(1);
    SetStageNumMax(waveMax);
    SetTurnNum(1);
    // Forgets which units have dropped already. Without this a unit with the same id would give no
    // boxes after a reset.
    droppedUUIDs.clear();
}

void UIBattleStageInfoCtrl::SetStageNum(int value)
{
    if (numTexStageNum)
        numTexStageNum->SetNum(value);
}

void UIBattleStageInfoCtrl::SetStageNumMax(int value)
{
    if (numTexStageNumMax)
        numTexStageNumMax->SetNum(value);
}

void UIBattleStageInfoCtrl::SetTurnNum(int value)
{
    if (numTextTurn)
        numTextTurn->SetText(std::to_string(value));
}

void UIBattleStageInfoCtrl::SetNormalDropNum(int value)
{
    normalDropNum = value;
    if (numTextNormalDrop)
        numTextNormalDrop->SetText(CounterText(value));
}

void UIBattleStageInfoCtrl::SetRareDropNum(int value)
{
    rareDropNum = value;
    if (numTextRareDrop)
        numTextRareDrop->SetText(CounterText(value));
}

void UIBattleStageInfoCtrl::ResetDropNum(int n, int r)
{
    SetNormalDropNum(n);
    SetRareDropNum(r);
}

void UIBattleStageInfoCtrl::SetActive(bool isOn)
{
    if (topGO)
        topGO->SetActive(isOn);
}

void UIBattleStageInfoCtrl::SetActiveSansukumi(bool isOn)
{
    for (const Ref<ImageAssetController>& icon : sansukumiImages) {
        if (icon)
            icon->SetActive(isOn);
    }
}

void UIBattleStageInfoCtrl::_initDrop()
{
    const std::optional<HudLinks::BattleStep> step = HudLinks::Step();
    // Runs its work once, and only in the command selection or the performance. In the other steps
    // the icons are not measured.
    if (isInitDrop || !step || !(step->isCommandSelect || step->isPerform))
        return;
    const Ref<GameObject> animMain = topGO ? topGO->Find("anim_main") : nullptr;
    const Ref<GameObject> normalIcon = animMain ? animMain->Find("Asset_Drop/Image_icon_base") : nullptr;
    const Ref<GameObject> rareIcon = animMain ? animMain->Find("Asset_rareDrop/Image_icon_base") : nullptr;
    // Both icons have to be visible before their positions are taken. In a raid their groups are
    // hidden, so this is never passed and boxes count without a flight.
    if (!IsShown(normalIcon.Get()) || !IsShown(rareIcon.Get()))
        return; // the next command selection tries again
    if (const Ref<RectTransform> parentRect =
            topGO->Parent() ? topGO->Parent()->GetTransform().As<RectTransform>() : nullptr)
        corners = parentRect->WorldCorners();
    const auto endOf = [](const GameObject& icon) {
        const Vector3 world = icon.GetTransform()->Position();
        // Takes the icon's place but the depth of the effects, so that start, middle and end of a
        // flight lie in one plane.
        return Vector3{world.x, world.y, EffectDepth};
    };
    normalEffectEndPos = endOf(*normalIcon);
    rareEffectEndPos = endOf(*rareIcon);
    // Set last, since FlyBoxes reads the end points and corners as soon as this is true.
    isInitDrop = true;
}

void UIBattleStageInfoCtrl::OnKilledUnit(Ref<BattleUnit> inKilledUnit)
{
    if (!inKilledUnit)
        return;
    const std::string uuid = inKilledUnit->Data().uuid();
    // A unit reported twice drops its boxes once. One without an id cannot be told apart from
    // others and drops nothing.
    if (uuid.empty() || droppedUUIDs.contains(uuid))
        return;
    const DropBoxes boxes = HudLinks::DropBoxesOf(uuid);
    FlyBoxes(*inKilledUnit, EDrop::Normal, boxes.normal);
    FlyBoxes(*inKilledUnit, EDrop::Rare, boxes.rare);
    droppedUUIDs.insert(uuid);
}

// Hands out an effect without marking it. Fly switches it on before the next box asks, so two
// boxes of one kill do not get the same one.
Ref<GameObject> UIBattleStageInfoCtrl::FreeEffect() const
{
    for (const Ref<GameObject>& effect : effects) {
        if (effect && !effect->IsActiveSelf())
            return effect;
    }
    return nullptr;
}

int UIBattleStageInfoCtrl::FlyingEffectCount() const
{
    return static_cast<int>(
        std::ranges::count_if(effects, [](const Ref<GameObject>& e) { return e && e->IsActiveSelf(); }));
}

Vector3 UIBattleStageInfoCtrl::StartPointOf(const BattleUnit& unit) const
{
    Vector3 start = unit.GetTransform()->Position();
    // The unit's position goes in and the projected one comes back in the same variable. The depth
    // is then replaced by that of the effects.
    HudProjection::WorldPointToUIWorld(start, start);
    start.z = EffectDepth;
    return start;
}

void UIBattleStageInfoCtrl::FlyBoxes(const BattleUnit& unit, EDrop kind, int num)
{
    if (num < 1)
        return;
    // Where nothing can fly (no effects, or a kill before the end points were known) the boxes count at once.
    const Vector3 start = isInitDrop ? StartPointOf(unit) : Vector3{};
    const Vector3 end = kind == EDrop::Rare ? rareEffectEndPos : normalEffectEndPos;
    // The middle point has to stay in the central half of the height between start and end. From 0
    // to 100 the band is 25 to 75. When the start is the higher one the two values swap, hence the
    // min and max in the clamp.
    const float bandLow = 0.75f * start.y + 0.25f * end.y;
    const float bandHigh = 0.25f * start.y + 0.75f * end.y;
    for (int box = 0; box < num; ++box) {
        const Ref<GameObject> effect = isInitDrop ? FreeEffect() : nullptr;
        // A kill with more boxes than free effects flies as many as it can and counts the rest at
        // once.
        if (!effect) {
            CountBox(kind);
            continue;
        }
        const int side = Util::GetRandomInt(0, 2);
        // The ranges are meant for a half width of 640. A corner at 800 makes a draw of 100 into
        // 125, so the curve keeps its proportions on other screen sizes.
        const float ox = DrawFrom(dropEffXRange, side) * std::abs(corners[0].x) / ReferenceHalfWidth;
        const float oy = DrawFrom(dropEffYRange, 0) * std::abs(corners[0].y) / ReferenceHalfHeight;
        const Vector3 middle{
            end.x + ox, std::clamp(end.y + oy, std::min(bandLow, bandHigh), std::max(bandLow, bandHigh)), EffectDepth};
        Fly(effect, start, middle, end, kind);
    }
}

void UIBattleStageInfoCtrl::Fly(Ref<GameObject> effect, Vector3 from, Vector3 middle, Vector3 to, EDrop kind)
{
    // From (0, 0) with the middle at (3, 4) this gives (-0.6, -0.8), so the path enters the start
    // already heading for the middle.
    const Vector3 leadIn = from + Normalized(from - middle); // one unit beyond the start, away from the middle
    // Moved before it is switched on, or it could appear for a moment where its last flight ended.
    effect->GetTransform()->SetPosition(from);
    effect->SetActive(true);
    const float seconds = DrawFrom(dropTimeRange, 0);
    Tweens::Path(effect->GetTransform(), {leadIn, from, middle, to}, seconds, PathType::CatmullRom, PathResolution)
        .SetEase(Ease::InCubic)
        .OnComplete(Bind(this, &UIBattleStageInfoCtrl::OnArrived, effect, kind));
}

void UIBattleStageInfoCtrl::OnArrived(Ref<GameObject> effect, EDrop kind)
{
    // Switching it off returns it to the pool. The box counts even if the effect is gone by then.
    if (effect)
        effect->SetActive(false);
    CountBox(kind);
}

void UIBattleStageInfoCtrl::CountBox(EDrop kind)
{
    const bool isRare = kind == EDrop::Rare;
    if (const Ref<Animator>& anim = isRare ? rareDropAnim : normalDropAnim)
        anim->Play(BTL_ItemDrop_Drop, 0, 0);
    // The first box counted since the last update chooses between the normal and the rare sound,
    // and the others stay silent. Without this, boxes that land together would stack their sounds.
    if (!isPlaySEDropOnThisFrame) {
        SoundManager::PlaySound(isRare ? dropSeRareBank : dropSeNormalBank, isRare ? dropSeRareCue : dropSeNormalCue,
                                SoundManager::CH_SE, false);
    }
    // Adds to the stored number and not to the text, so counting goes on correctly past 99.
    if (isRare)
        SetRareDropNum(rareDropNum + 1);
    else
        SetNormalDropNum(normalDropNum + 1);
    isPlaySEDropOnThisFrame = true;
}

} // namespace VQX::Battle
