#pragma once

#include "game/menus/raid/windows/MulitRaidPartyBase.h"

#include <array>

namespace VQX {
class TextController;
class UIUnitIcon2;
} // namespace VQX

namespace VQX::Menu {

// Another player's formation: its name and rarity, and where each member stands in it.
class MulitRaidPartyFormationWindow : public MulitRaidPartyBase {
public:
    void Open(std::shared_ptr<UserPartyData> party, int option) override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    struct Member {
        Ref<UIUnitIcon2> icon;
        Ref<TextController> line;
    };

    Ref<TextController> title;
    Ref<TextController> formationName;
    std::array<Member, 4> members;
    bool isAwake = false;
};

} // namespace VQX::Menu
