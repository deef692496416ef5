/*
 * Binds the parts of one unit button and sets their look; it holds no unit, only the values it is
 * handed. Init comes first, then the image getter, then the data, since portraits are fetched
 * through that getter. SetHp and SetOhgi set targets, the Update methods move the drawn ratios
 * toward them over time, and the Reset methods jump there at once. The command, status and icon
 * setters just switch prepared objects on and off.
 */
#include "game/battle/hud/ovras/UIBattleOvraBtnItem.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/hud/commands/UIBattleCommandButton.h"
#include "game/battle/hud/details/UIBattleBDIcon.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ColorGroups.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

// The second segment's art covers only this much of its bar.
constexpr float SecondSegmentReach = 0.52f;
constexpr int LabelColorOn = 0;
constexpr int LabelColorOff = 1;
constexpr int DeathLook = 1;   // the colour group's second look
constexpr int NoAttribute = 0; // its attack-type image is then -1, none

// Stops exactly on the target instead of passing it, which is what lets the gauges test for
// arrival with ==. From 0.95 toward 1 with a step of 0.1 the result is 1, not 1.05.
float MoveToward(float current, float target, float step)
{
    return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

void Show(const Ref<GameObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace

// Gauges

std::array<float, 2> UIBattleOvraBtnItem::HpGauge::SegmentFills(float ratio)
{
    // A ratio of 0.25 gives {0.5, 0}, 0.75 gives {1, 0.13} and 1 gives {1, 0.26}. Ratios outside 0
    // to 1 are clamped first.
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    return {2 * std::clamp(r, 0.0f, 0.5f), SecondSegmentReach * std::clamp(r - 0.5f, 0.0f, 0.5f)};
}

void UIBattleOvraBtnItem::HpGauge::SetBar(int index, float ratio) const
{
    const std::array<float, 2> fills = SegmentFills(ratio);
    for (int segment = 0; segment < 2; ++segment)
        if (const auto& image = gaugeImages[index][segment])
            if (const Ref<Image> drawn = image->ImageSystem())
                drawn->SetFillAmount(fills[segment]);
}

void UIBattleOvraBtnItem::HpGauge::SetBlink(bool isOn) const
{
    if (animator)
        animator->SetEnabled(isOn);
    // Switching the animator off can leave the alpha wherever the blink had brought it, so the bar
    // is made fully opaque again.
    if (!isOn && canvasGroup)
        canvasGroup->SetAlpha(1);
}

// The normal gauge and the full one replace each other at a ratio of 1. Calling this also makes
// one of them visible, so callers must first know that the gauge is meant to show.
void UIBattleOvraBtnItem::OhgiGauge::ShowFor(float ratio) const
{
    Show(top, ratio < 1);
    Show(fullGaugeGO, ratio >= 1);
    if (imageGauge)
        if (const Ref<Image> drawn = imageGauge->ImageSystem())
            drawn->SetFillAmount(ratio);
}

void UIBattleOvraBtnItem::CommandIcon::Show(CmdType type) const
{
    // The enum's order is the list's order: Atk 0, Ohgi 1, Chain 2. None has no entry in the list,
    // so it hides all three. The call is qualified because this method's own name hides the free
    // function.
    for (std::size_t i = 0; i < iconGOList.size(); ++i)
        VQX::Battle::Show(iconGOList[i], static_cast<int>(type) == static_cast<int>(i));
}

// Binding

void UIBattleOvraBtnItem::Init(const Ref<GameObject>& object)
{
    top = object;
    btnCtrl = object->GetComponent<ButtonController>();
    topAnimator = object->GetComponent<Animator>();
    colorGroup = object->GetComponent<ColorGroupSimple>();
    const Ref<GameObject> gfx = object->Find("gfx");
    imgCharaIcon = gfx->Find<ImageAssetController>("Contents_charaImage/Asset_normal/ICN_02_CARD");
    imgAttackTypeIcon = gfx->Find<ImageAssetController>("Asset_attackTypeIcon");
    FindGauges(gfx);
    FindCommandIcons(gfx);
    FindMarks(gfx);
}

// The HP gauge (green over red) and its number, the special-move gauge and its count.
void UIBattleOvraBtnItem::FindGauges(const Ref<GameObject>& gfx)
{
    hpGauge.top = gfx->Find("Asset_BTL_HpGauge");
    // The green images lie under the blinking object and the red ones directly under the gauge, so
    // the canvas group's alpha works on the green bar alone.
    const Ref<GameObject> blink = hpGauge.top->Find("Anim_BTL_HpGauge");
    hpGauge.animator = blink->GetComponent<Animator>();
    hpGauge.canvasGroup = blink->GetComponent<CanvasGroup>();
    hpGauge.gaugeImages[HpGauge::INDEX_G] = {blink->Find<ImageAssetController>("Image_HpGauge_Bar00_00"),
                                             blink->Find<ImageAssetController>("Image_HpGauge_Bar00_01")};
    hpGauge.gaugeImages[HpGauge::INDEX_R] = {hpGauge.top->Find<ImageAssetController>("Image_HpGauge_Bar01_00"),
                                             hpGauge.top->Find<ImageAssetController>("Image_HpGauge_Bar01_01")};
    hpNumbers = gfx->Find<UINumberTexture>("Asset_hp/Contents_hp00");

    ohgiGauge.top = gfx->Find("Asset_BTL_OugiGauge_Normal");
    ohgiGauge.imageGauge = ohgiGauge.top->Find<ImageAssetController>("Image_OugiGauge_Bar");
    ohgiGauge.fullGaugeGO = gfx->Find("Anchor_BTL_OugiGauge");
    ohgiNumberAssetGO = gfx->Find("Asset_Ougi");
    ohgiNumberCur = ohgiNumberAssetGO->Find<UINumberTexture>("Contents_OugiCur");
    ohgiNumberMax = ohgiNumberAssetGO->Find<UINumberTexture>("Contents_OugiMax");
}

// The chosen command's icon: attack, special move or chain, whose button joins the chain.
void UIBattleOvraBtnItem::FindCommandIcons(const Ref<GameObject>& gfx)
{
    cmdIcon.top = gfx->Find("Assets_selectCommandoIcons");
    cmdIcon.iconGOList = {cmdIcon.top->Find("Asset_attack"), cmdIcon.top->Find("Asset_ohgi"),
                          cmdIcon.top->Find("Asset_chain")};
    if (const Ref<GameObject> chain = cmdIcon.top->Find("Asset_chain/Button_commands_Collabo01")) {
        // The chain button's component is added if the object lacks it. Without the object
        // cmdChain stays null, and SetCommand_Chain then shows the icon only.
        cmdIcon.cmdChain = chain->GetOrAddComponent<UIBattleCommandButton_Chain>();
        cmdIcon.cmdChain->Init();
    }
}

// The line, the friend's mark, the buff and debuff icons, the target cursor, the status texts, the selection marks and
// the limit break's icon; those that show only at times start hidden.
void UIBattleOvraBtnItem::FindMarks(const Ref<GameObject>& gfx)
{
    positionTexts = {gfx->Find<TextController>("Image_position/Text_Front"),
                     gfx->Find<TextController>("Image_position/Text_Rear")};
    imgFriend = gfx->Find("Image_friend");
    Show(imgFriend, false);
    bdIconList = {gfx->Find("Asset_bd_icon")->GetOrAddComponent<UIBattleBDIcon>(),
                  gfx->Find("Asset_bd_icon (1)")->GetOrAddComponent<UIBattleBDIcon>()};
    for (const auto& icon : bdIconList)
        icon->Init();
    // The cursor is initialised before it is hidden, and whoever needs it reaches it through
    // SelCursor.
    selCursor = gfx->Find("Asset_TargetCursor")->GetOrAddComponent<UIBattleSelectCursor3>();
    selCursor->Init();
    selCursor->SetActive(false);
    const Ref<GameObject> status = gfx->Find("Assets_Status");
    Show(status, true);
    statusTextImages = {status->Find<ImageAssetController>("image_Text_unfight"),
                        status->Find<ImageAssetController>("image_Text_notselect")};
    commandSelectObjs = {gfx->Find("Asset_selectbg"), gfx->Find("Asset_selectArrow02")};
    limitBreakIcon = gfx->Find("Asset_limitBreak_icon");
    Show(limitBreakIcon, false);
}

// Must follow Init, which fills bdIconList, and come before the data setters: without a getter
// _setDataImpl leaves the portrait as it was. The buff and debuff icons each get a copy of the
// getter.
void UIBattleOvraBtnItem::RegisterGetResouceImageFunc(GetImage func)
{
    getImage = func;
    for (const auto& icon : bdIconList)
        icon->funcGetResourceImagePrefab = func;
}

void UIBattleOvraBtnItem::SetData(const BattleUnit& unit)
{
    const bool isLimitBreakMark = const_cast<BattleUnit&>(unit).isOvraRare4LimitBreakMAX();
    _setDataImpl(unit.CardPictureMasterID(), static_cast<int>(unit.Data().CharacterAttribute()), isLimitBreakMark,
                 unit.Line(), unit.Data().is_friend != 0);
}

void UIBattleOvraBtnItem::SetData_ByNestInv(const UserPartyUnitData& partyUnit)
{
    // Both the card and its master row may be missing. The button then gets an empty picture name,
    // no attribute and no limit-break mark, but still its line.
    const UserUnitCardData* card = partyUnit.readUserUnitCardData.get();
    const MASTER_DATA_UNIT_CARD* row = card ? card->readMasterUnitCard.get() : nullptr;
    const int attribute = row ? static_cast<int>(row->UnitAttributeType()) : NoAttribute;
    _setDataImpl(row ? row->CardPictureMasterID() : std::string(), attribute,
                 card && BattleUnit::isRare4LimitBreakMAX(*card), partyUnit.Line(), false);
    SetCommandSelect(false);
    // A maximum of 0 hides the gauge and sets its target to 0. The reset then brings the drawn
    // ratio to 0 too, so nothing is left over from an earlier member.
    SetOhgi(0, 0);
    ResetOhgiGauge();
    SetCommand_None();
}

void UIBattleOvraBtnItem::_setDataImpl(const std::string& cardPicture, int attribute, bool isLimitBreakMark,
                                       GameDefine::ELine line, bool isFriend)
{
    // The art of attack types is indexed from the first real attribute.
    if (imgAttackTypeIcon)
        imgAttackTypeIcon->SetImage(attribute - 1);
    if (imgCharaIcon && getImage) {
        const std::string image = UIDefine::CreateUnitCardImageID(UIDefine::EUnitCardImageType::Icon, cardPicture);
        if (const auto picture = getImage(image))
            imgCharaIcon->SetImage(picture);
    }
    // Clears the label and tint of whatever unit the button showed before; a caller with a dead or
    // disabled unit sets the status afterwards.
    SetCharaImageState(EStatus::None);
    SetLine(line);
    Show(imgFriend, isFriend);
    Show(limitBreakIcon, isLimitBreakMark);
}

// The label of the unit's own line takes the first colour and the other label the second.
void UIBattleOvraBtnItem::SetLine(GameDefine::ELine line)
{
    if (positionTexts[0])
        positionTexts[0]->SetTextColor(line == GameDefine::ELine::Front ? LabelColorOn : LabelColorOff);
    if (positionTexts[1])
        positionTexts[1]->SetTextColor(line == GameDefine::ELine::Back ? LabelColorOn : LabelColorOff);
}

// Special gauge

bool UIBattleOvraBtnItem::SetOhgi(int now, int max)
{
    // Also keeps the division below from meeting a zero maximum.
    if (max < 1) {
        Show(ohgiNumberAssetGO, false);
        Show(ohgiGauge.top, false);
        Show(ohgiGauge.fullGaugeGO, false);
        ohgiGauge.ratioTarget = 0;
        return false;
    }
    Show(ohgiNumberAssetGO, true);
    if (ohgiNumberCur)
        ohgiNumberCur->SetNum(now);
    if (ohgiNumberMax)
        ohgiNumberMax->SetNum(max);
    // Draws the ratio reached so far, not the new one: UpdateOhgiGauge does the moving. With 50 of
    // 100 after an empty gauge, the number reads 50 at once while the bar starts at 0 and takes
    // half a second.
    ohgiGauge.ShowFor(ohgiGauge.ratioCur);
    const float ratio = static_cast<float>(now) / static_cast<float>(max);
    const bool isRising = ohgiGauge.ratioTarget < ratio;
    ohgiGauge.ratioTarget = std::clamp(ratio, 0.0f, 1.0f);
    return isRising;
}

// Works on the target left by SetOhgi, so it has to be called after it. The number's object serves
// as the sign that the unit has a gauge at all; when it is hidden only the ratio is set.
void UIBattleOvraBtnItem::ResetOhgiGauge()
{
    ohgiGauge.ratioCur = ohgiGauge.ratioTarget;
    if (ohgiNumberAssetGO && ohgiNumberAssetGO->IsActiveSelf())
        ohgiGauge.ShowFor(ohgiGauge.ratioCur);
}

bool UIBattleOvraBtnItem::UpdateOhgiGauge()
{
    if (ohgiGauge.ratioCur == ohgiGauge.ratioTarget)
        return false;
    ohgiGauge.ratioCur =
        MoveToward(ohgiGauge.ratioCur, ohgiGauge.ratioTarget, Time::Delta() * OhgiGauge::FillPerSecond);
    // ShowFor would switch one of the two objects on, so a gauge hidden by SetOhgi is moved
    // without being drawn.
    const bool isShown = (ohgiGauge.top && ohgiGauge.top->IsActiveSelf()) ||
                         (ohgiGauge.fullGaugeGO && ohgiGauge.fullGaugeGO->IsActiveSelf());
    if (isShown)
        ohgiGauge.ShowFor(ohgiGauge.ratioCur);
    // The early return above makes this true once per arrival, since the next call finds both
    // ratios equal. Arriving at anything below full returns false.
    return ohgiGauge.ratioCur == ohgiGauge.ratioTarget && ohgiGauge.ratioCur >= 1;
}

// HP

void UIBattleOvraBtnItem::SetHp(int now, int max, bool isNotify)
{
    float ratio = 0;
    // CheckNearDeath also delivers the ratio through its first argument. With a maximum below 1 it
    // isn't called, and the bar is drawn empty.
    const bool isNearDeath = max >= 1 && BattleUtil::CheckNearDeath(ratio, now, max, false);
    if (max < 1)
        ratio = 0;
    hpGauge.SetBar(HpGauge::INDEX_G, ratio);
    // Without isNotify only the green bar moves. The number, the red bar's target and the blink
    // keep their last state until a call with isNotify, so several hits can drain green before red
    // follows in one go.
    if (!isNotify)
        return;
    if (hpNumbers)
        hpNumbers->SetNum(now);
    hpGauge.ratioRTarget = ratio;
    hpGauge.SetBlink(isNearDeath);
}

void UIBattleOvraBtnItem::UpdateHpGauge()
{
    if (hpGauge.ratioRCur == hpGauge.ratioRTarget)
        return;
    hpGauge.ratioRCur = MoveToward(hpGauge.ratioRCur, hpGauge.ratioRTarget, Time::Delta() * HpGauge::FollowPerSecond);
    hpGauge.SetBar(HpGauge::INDEX_R, hpGauge.ratioRCur);
}

// Both bars jump to the last target set with isNotify. After a SetHp without it, this would bring
// the green bar back to the older value.
void UIBattleOvraBtnItem::ResetHpGauge()
{
    hpGauge.ratioRCur = hpGauge.ratioRTarget;
    hpGauge.SetBar(HpGauge::INDEX_G, hpGauge.ratioRTarget);
    hpGauge.SetBar(HpGauge::INDEX_R, hpGauge.ratioRTarget);
}

// Status, command and icons

void UIBattleOvraBtnItem::SetCharaImageState(EStatus status)
{
    // The labels start at status 1: Death lights the first, NoAction the second, and None, being
    // 0, neither. The status number also picks the portrait's colour, so the enum's order matters
    // in both places.
    for (std::size_t i = 0; i < statusTextImages.size(); ++i)
        if (statusTextImages[i])
            statusTextImages[i]->GetGameObject()->SetActive(static_cast<int>(status) == static_cast<int>(i) + 1);
    if (imgCharaIcon)
        imgCharaIcon->SetImageColor(static_cast<int>(status));
    if (colorGroup)
        colorGroup->SetGroup(status == EStatus::Death ? DeathLook : 0);
}

void UIBattleOvraBtnItem::SetCommandSelect(bool isOn)
{
    for (const auto& object : commandSelectObjs)
        Show(object, isOn);
}

void UIBattleOvraBtnItem::SetCommand_None()
{
    cmdIcon.Show(CommandIcon::CmdType::None);
    Show(cmdIcon.iconGOList[2], false);
}

void UIBattleOvraBtnItem::SetCommand_Attack()
{
    cmdIcon.Show(CommandIcon::CmdType::Atk);
}

void UIBattleOvraBtnItem::SetCommand_Ohgi()
{
    cmdIcon.Show(CommandIcon::CmdType::Ohgi);
}

void UIBattleOvraBtnItem::SetCommand_Chain(const Ref<BattleUnit>& inChainAlly)
{
    cmdIcon.Show(CommandIcon::CmdType::Chain);
    if (!cmdIcon.cmdChain)
        return;
    cmdIcon.cmdChain->GetGameObject()->SetActive(true);
    cmdIcon.cmdChain->SetChainUnit(inChainAlly, getImage);
    cmdIcon.cmdChain->SetNotUseType(UIBattleCommandButton::ENotUseType::Invalid);
}

void UIBattleOvraBtnItem::SetStateEffectIcon(int index, const std::string& iconName, int num)
{
    // An index outside the two icons is ignored.
    if (index >= 0 && index < static_cast<int>(bdIconList.size()) && bdIconList[index])
        bdIconList[index]->SetIcon(iconName, num);
}

} // namespace VQX::Battle
