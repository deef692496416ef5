#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Canvas;
class CanvasGroup;
class Cutscene;
} // namespace Engine

namespace VQX {
class UserWeaponRecipeData;
class UserWeaponRefineSack;
class UserWeaponSack;
} // namespace VQX

namespace VQX::Menu {
class MenuScene;
} // namespace VQX::Menu

// What the workshop's screens share.
namespace VQX::Menu::SwordScreens {

// An effect's canvas lies beside the screen's own, at the root of its scene.
Ref<GameObject> SceneRootNamed(const GameObject& screen, std::string_view name);

// Money is tested against the game money whatever the recipe's currency; what is equal is enough.
bool IsMoneyShort(const UserWeaponRecipeData& recipe);

// The server takes a step's price as it makes, refines or reinforces a sword, and its reply names no balance: the
// game's own figure follows. A recipe is paid in its own currency (premium currency or game money), a reinforcement
// or a limit break in game money.
void PayLocally(const UserWeaponRecipeData& recipe);
void PayMoneyLocally(int money);

// Gives each refine the player's own copy of its sword, as it now is (a lock changed in a window shows at once). A
// refine whose sword the collection lacks keeps the one that it came with.
void AdoptOwnedSwords(const UserWeaponRefineSack& refines, const UserWeaponSack& swords);

// Keeps the screen and the menu root from taking touches for as long as it lives, as while a window that the screen
// opened is up and what follows its closing is fetched.
class TouchesOff {
public:
    explicit TouchesOff(Ref<MenuScene> screen);
    ~TouchesOff();
    TouchesOff(const TouchesOff&) = delete;
    TouchesOff& operator=(const TouchesOff&) = delete;

private:
    void Set(bool isEnabled) const;

    Ref<MenuScene> screen;
};

// Plays a cue of a screen's bank on the effects' channel; an empty name plays nothing.
void PlayEffectCue(const std::string& bankName, const std::string& cueName);

// The effect layer of forging and refining: a canvas beside the screen's with its shade, its "anchor_effect" with the
// groups "ReSize_CharacterCards" and "Asset_Operation" that the cutscene raises, and the object "Effect" that holds it.
class ResultEffect {
public:
    void Bind(const GameObject& screen, std::string_view canvasName, std::string_view cutscenePath,
              std::function<void()> onNext);
    Ref<GameObject> Main() const;
    // Over the screen of that drawing order, on the interface camera, so that the result window opens over it.
    void Start(int screenOrder);
    // The shade stays under the result window.
    void End();
    void HideShade() const;

private:
    Ref<Canvas> canvas;
    Ref<GameObject> root;
    Ref<GameObject> shade;
    Ref<GameObject> holder;
    Ref<Cutscene> cutscene;
    Ref<CanvasGroup> iconGroup;
    Ref<CanvasGroup> operationGroup;
};

} // namespace VQX::Menu::SwordScreens
