#pragma once

#include "engine/scene/Component.h"
#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/IconFwd.h"

namespace VQX {

// The school's crest on a card or a panel, in the metal of a rarity. `Invalid` hides it.
class UIAffiliationIcon : public Component {
public:
    void SetData(GameDefine::EAffiliation school, int rarity);
};

// The school's crest on an icon. `Invalid` hides it.
class UIAffiliationIconSmall : public Component {
public:
    void SetData(GameDefine::EAffiliation school);
    Ref<ImageAssetController> GetImage();
};

} // namespace VQX
