#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
}

namespace VQX::ResourceUtil {
struct ResourceImage;
} // namespace VQX::ResourceUtil

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
} // namespace VQX

namespace VQX::Battle {

class BattleUnit;

// One button of the command panel, with the line under it that says why it cannot be used.
class UIBattleCommandButton : public Component {
public:
    enum class ENotUseType { Invalid = -1, DisableOhgi, NoTarget, DisableChain, Select };

    // The literal of `Select`; the others are battle texts.
    static constexpr const char* SelectText = "選択中";

    virtual void Init();
    void SetActive(bool isOn);
    bool IsActive() const;
    void SetNotUseType(ENotUseType type);
    const Ref<ButtonController>& Button() const { return button; }

protected:
    void InitBase();

    Ref<GameObject> top;
    Ref<ButtonController> button;
    Ref<GameObject> textGroup;
    Ref<TextController> text;
    bool isBaseInitialized = false;
};

class UIBattleCommandButton_Attack : public UIBattleCommandButton {};
class UIBattleCommandButton_Ohgi : public UIBattleCommandButton {};

// A chain partner's button: her card icon and the friend mark.
class UIBattleCommandButton_Chain : public UIBattleCommandButton {
public:
    using GetImage = std::function<Asset<ResourceUtil::ResourceImage>(const std::string&)>;

    void Init() override;
    // The partner's card icon is the picture of that name that the lookup gives (the registry the HUD was handed).
    void SetChainUnit(const Ref<BattleUnit>& unit, const GetImage& images);

private:
    void ClearChainUnit();

    Ref<ImageAssetController> icon;
    Ref<GameObject> friendMark;
};

// The "cannot use" cover of a button; only shown or hidden.
class UIBattleCommandButton_NotUse : public Component {
public:
    void SetDisp(bool isOn);

protected:
    void OnCreate() override;

private:
    Ref<GameObject> top;
    Ref<Animator> animator;
};

// The selection cursor over a command; only shown or hidden.
class UIBattleCommandButton_SelectCursor : public Component {
public:
    void SetActive(bool isOn);
    bool IsShown() const { return isShown; }

protected:
    void OnCreate() override;

private:
    Ref<GameObject> top;
    Ref<Animator> animator;
    bool isShown = false;
};

} // namespace VQX::Battle
