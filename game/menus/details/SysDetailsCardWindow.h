#pragma once

#include "game/menus/details/ProfileVoice.h"
#include "game/menus/details/SysDetailsWindow.h"

namespace VQX {
class CardExpansion;
class LargeCard;
} // namespace VQX

namespace VQX::Menu {

// What the windows of unit cards and of support cards share: a large card that a press enlarges, a page with the
// card's story, and the voice of its character.
class SysDetailsCardWindow : public SysDetailsWindow {
protected:
    struct CardProfile {
        int userCardID = 0;
        std::string name;
        std::string flavorText;
        std::string characterId;
        std::string voiceActor;
    };

    void OnDestroy() override;
    Task WaitUntilReady() override;
    Task PrepareToEnd() override;

    void BindCard(Ref<LargeCard> card, Ref<ButtonController> cardButton, Ref<CardExpansion> enlargedCard);
    // The end of a Set. The card is no longer new afterwards.
    void OpenWith(const CardProfile& profile);

private:
    void _pushCard();
    void _OnPlayBack() { voice.PlayNext(); }

    Ref<LargeCard> largeCard;
    Ref<CardExpansion> expansion;
    Ref<ButtonController> playbackButton;
    ProfileVoice voice;
};

} // namespace VQX::Menu
