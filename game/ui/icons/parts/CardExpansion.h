#pragma once

#include "game/ui/icons/parts/BoundView.h"

#include <functional>

namespace VQX {

// A card that grows to fill the screen until the player closes it. It is hidden while closed.
class CardExpansion : public BoundView {
public:
    // The callback comes at the end of every close.
    void CardOpen(std::function<void()> endCallback = {});
    void CardClose();
    void OnCard() { CardClose(); }

protected:
    // Animator states, each with a trigger of its name.
    struct States {
        const char* open;
        const char* close;
    };

    // `effects` are the parts of the card that the enlarged view does without.
    void BindExpansion(std::vector<Ref<GameObject>> effects);
    virtual States GetStates() const = 0;

private:
    Task Close();

    Ref<Animator> animator;
    std::vector<Ref<GameObject>> hiddenEffects;
    std::function<void()> endCallBack;
    TaskHandle closing;
};

} // namespace VQX
