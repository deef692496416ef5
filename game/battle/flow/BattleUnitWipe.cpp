#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"

namespace VQX::Battle {
namespace {

// Where the unit in the picture window stands: beyond the far plane of every stage camera, so that only the
// character camera sees her and the stage shows her place in the line empty.
constexpr Vector3 WipePosition{0, 0, 1000};

} // namespace

void BattleCtrlNx::DispUnitWipe(const Ref<BattleUnit>& inUnit)
{
    const auto party = ClientParty();
    if (!party)
        return;
    using Offset = BattleUnit::EAvatarTransformOffset;
    for (int i = 0; i < party->UnitCount(); ++i) {
        const Ref<BattleUnit> unit = party->GetUnitFromIndex(i);
        if (!unit)
            continue;
        if (unit == inUnit) {
            unit->_setPosition(WipePosition);
            unit->_adjustAvatarTransform_Offset(Offset::Zero);
            unit->SetDispChara(true);
        } else {
            unit->ResetPosition();
            unit->_adjustAvatarTransform_Offset(Offset::Scaled);
            unit->SetDispChara(false);
        }
    }
    _SetUnitWipeFlag(static_cast<bool>(inUnit));
    if (inUnit)
        Live().FrameInWipe(inUnit);
}

void BattleCtrlNx::_SetUnitWipeFlag(bool isOn)
{
    // The picture window's camera, depth renderer and image are made with the off-screen character view; before it
    // is set up there is nothing to switch.
    if (isInitializedRender3D)
        Live().SetWipeShown(isOn);
}

} // namespace VQX::Battle
