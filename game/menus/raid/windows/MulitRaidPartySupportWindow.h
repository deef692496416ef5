#pragma once

#include "game/menus/raid/windows/MulitRaidPartyBase.h"

namespace Engine {
class ScrollRect;
} // namespace Engine

namespace VQX {
class UISupIcon2;
} // namespace VQX

namespace VQX::Menu {

// Another player's set support cards, one row each: her name, the card's skill, level and limit breaks, and its icon.
class MulitRaidPartySupportWindow : public MulitRaidPartyBase {
public:
    void Open(std::shared_ptr<UserPartyData> party, int option) override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    Task Opening();
    void Fill(const std::shared_ptr<UserPartyData>& party);

    Ref<ScrollRect> scroll;
    Ref<GameObject> rowBase;
    std::vector<Ref<GameObject>> rows;
    bool isAwake = false;
};

} // namespace VQX::Menu
