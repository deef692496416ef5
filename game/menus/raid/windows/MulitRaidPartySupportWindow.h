#pragma once

#include "game/menus/raid/windows/MulitRaidPartyBase.h"

namespace Engine {
class ScrollRect;
} // namespace Engine

namespace VQX {
class TextController;
class UISupIcon2;
} // namespace VQX

namespace VQX::Menu {

// Another player's eight support slots, each with its card.
class MulitRaidPartySupportWindow : public MulitRaidPartyBase {
public:
    void Open(std::shared_ptr<UserPartyData> party, int option) override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    Ref<TextController> title;
    Ref<ScrollRect> scroll;
    Ref<GameObject> rowBase;
    std::vector<Ref<UISupIcon2>> rows;
    bool isAwake = false;
};

} // namespace VQX::Menu
