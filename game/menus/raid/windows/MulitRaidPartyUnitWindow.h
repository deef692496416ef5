#pragma once

#include "game/menus/raid/windows/MulitRaidPartyBase.h"

#include <array>

namespace VQX {
class ImageAssetController;
class TextController;
class TextEx;
class UIIconLoader;
class UIStatusInfomationUnit;
class UIUnitIcon2;
} // namespace VQX

namespace VQX::Menu {

// One member of another player's party: the unit with her picture, her equipment and her parameters in the party.
// The window only shows; the status bar's back button returns to the party.
class MulitRaidPartyUnitWindow : public MulitRaidPartyBase {
public:
    static constexpr int ShownMaxLevel = 80;
    static constexpr std::size_t BaseUpMarks = 4;

    void Open(std::shared_ptr<UserPartyData> party, int option) override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    void BindBaseUpMarks(const Ref<GameObject>& basicInfo);
    void Fill(const std::shared_ptr<UserPartyData>& party, int index);

    Ref<UIUnitIcon2> mainIcon;
    Ref<GameObject> portraitBase;
    Ref<ImageAssetController> portrait;
    Ref<UIIconLoader> appendIcon;
    Ref<UIIconLoader> swordIcon;
    Ref<UIIconLoader> amuletIcon;
    Ref<TextController> name;
    Ref<TextEx> level;
    Ref<TextEx> levelMax;
    std::array<Ref<GameObject>, BaseUpMarks> baseUpMarks;
    Ref<UIStatusInfomationUnit> status;
    bool isAwake = false;
};

} // namespace VQX::Menu
