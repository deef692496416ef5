#pragma once

#include "game/Prelude.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"

// Names the widgets that icons are made of, and the icons that others hold, for headers that only pass them on.

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Material;
class RawImage;
} // namespace Engine

namespace VQX {

class ButtonController;
class GaugeController;
class ImageAssetController;
class ImageController;
class RectTransformGroup;
class TextController;
class TextEx;
class TextExGroup;
class UINumberTexture;
class UINumberTextureSingle;
class ValueController;

class UIAffiliationIcon;
class UIAffiliationIconSmall;
class UIAmuletIcon;
class UIEffectFrameSpecular;
class UIFormationIcon;
class UIIconLoader;
class UIItemIcon2;
class UISkillDataSet;
class UISkillIcon;
class UISkillIconSet;
class UISkillIconSimple;
class UISupIcon2;
class UITitlePlate;
class UIUnitIcon2;
class UIWeaponIcon2;

class UserWeaponRecipeData;
class UserWeaponRecipeMaterialData;
class UserWeaponRefineData;

} // namespace VQX

namespace VQX::Menu {
class MenuSceneCtrl;
struct SMenuPartySettings;
} // namespace VQX::Menu
