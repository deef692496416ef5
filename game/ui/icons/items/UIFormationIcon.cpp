/*
 * Shows a formation's icon: the picture is set once at binding, and each fill changes only the
 * base and frame, by rarity.
 */
#include "game/ui/icons/items/UIFormationIcon.h"

#include "game/data/master/tables/Formation.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIFormationIcon, "VQX.UIFormationIcon");

void UIFormationIcon::SetMasterData(const std::shared_ptr<MASTER_DATA_FORMATION>& formation)
{
    Awake();
    // A rarity below 1 is raised to 1: 0 gives 1, while 4 stays 4.
    const int rarity = formation ? std::max(formation->Rarity(), 1) : 1;
    ShowRarity(rarity, {GameManager::GetFormationIconBaseImage, GameManager::GetFormationIconFrameImage});
}

void UIFormationIcon::BindParts()
{
    BindFrame("Mask/ICN_04_OITEM");
    ShowImage(picture, GameManager::GetFormationIconImage());
}

} // namespace VQX
