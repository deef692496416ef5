/*
 * Picks which of a unit's buffs and debuffs to show in turn, and puts an effect's picture on an
 * icon. UpdateTokens sorts the unit's effects into two lists, Update moves each list on by its own
 * timer and tells whether to redraw, and GetDispBuffDebuff reads the current pair. The icon hides
 * itself when it has no picture to show.
 */
#include "game/battle/hud/details/UIBattleBDIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <algorithm>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleBDIcon, "VQX.Battle.UIBattleBDIcon");

void UIBattleBDIcon::Init()
{
    top = GetGameObject();
    image = Find<ImageAssetController>("anim_bd_icon/ICN_04_BD");
}

void UIBattleBDIcon::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

void UIBattleBDIcon::SetIcon(const std::string& iconName, int /*number*/)
{
    if (iconName.empty()) {
        SetActive(false);
        return;
    }
    Asset<ResourceImage> picture = funcGetResourceImagePrefab ? funcGetResourceImagePrefab(iconName) : nullptr;
    // A name without a picture falls back to a common one; the icon hides only if that is missing
    // too.
    if (!picture && funcGetResourceImagePrefab)
        picture = funcGetResourceImagePrefab(FallbackIcon);
    if (!picture || !image) {
        SetActive(false);
        return;
    }
    image->SetImage(picture);
    SetActive(true);
}

// The indices are not reset, so they may point past a list that has become shorter;
// GetDispBuffDebuff clamps them.
void UIBattleBDInfo::UpdateTokens(const BattleUnit& unit)
{
    dispTokensBuff.clear();
    dispTokensDebuff.clear();
    const BattleState* battle = unit.Battle();
    for (const auto& token : unit.Status().EffectTokens()) {
        if (!token)
            continue;
        const EBtlEffectType type = token->EffectType();
        if (BattleDefine::IsSkillEff_Buff(battle, type))
            dispTokensBuff.push_back(token);
        else if (BattleDefine::IsSkillEff_Debuff(battle, type) || BattleDefine::IsSkillEff_StAli(battle, type))
            dispTokensDebuff.push_back(token);
    }
    isDirty = true;
}

bool UIBattleBDInfo::Advance(const Tokens& tokens, int& index, float& seconds)
{
    if (tokens.empty())
        return false;
    // Unscaled time, so the icons turn at the same pace whatever the game's time scale.
    seconds += Time::UnscaledDelta();
    if (seconds < intervalTime)
        return false;
    // Wraps to the start: with three tokens, index 2 goes to 0. A single token stays at 0 but
    // still reports a turn.
    index = (index + 1) % static_cast<int>(tokens.size());
    seconds = 0;
    return true;
}

bool UIBattleBDInfo::Update(bool isInDirty)
{
    const bool wasDirty = std::exchange(isDirty, false);
    // Both calls stand outside the return expression, because its short-circuit would otherwise
    // skip a timer.
    const bool buffTurned = Advance(dispTokensBuff, indexBuff, secondsBuff);
    const bool debuffTurned = Advance(dispTokensDebuff, indexDebuff, secondsDebuff);
    return wasDirty || isInDirty || buffTurned || debuffTurned;
}

UIBattleBDInfo::Shown UIBattleBDInfo::GetDispBuffDebuff() const
{
    const auto shownOf = [](const Tokens& tokens, int index) -> std::pair<EBtlEffectType, int> {
        if (tokens.empty())
            return {EBtlEffectType::Invalid, -1};
        // With index 4 and two tokens left, the last one, 1, is shown.
        const auto& token = tokens[std::clamp(index, 0, static_cast<int>(tokens.size()) - 1)];
        return {token->EffectType(), token->ForceValue()};
    };
    const auto [buffType, buffLevel] = shownOf(dispTokensBuff, indexBuff);
    const auto [debuffType, debuffLevel] = shownOf(dispTokensDebuff, indexDebuff);
    return {buffType, buffLevel, debuffType, debuffLevel};
}

} // namespace VQX::Battle
