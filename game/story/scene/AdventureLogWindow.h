#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class ScrollRect;
}

namespace VQX::Adv {

// The backlog: every line of the story so far, with its voice, and every choice that was made. Its object is active
// only while it is open.
class AdventureLogWindow : public Component {
public:
    // Call it once, before anything else.
    void SetUp();

    // At the newest row.
    void Open();
    void Close() { SetActive(false); }
    bool IsOpen() const { return IsActiveSelf(); }

    void AddLog(const std::string& inName, const std::string& inText, std::string inBankName, std::string inCueName);
    void AddSelectLog(const std::string& inText);

private:
    Ref<GameObject> AddRow(Ref<GameObject> pattern) const;

    Ref<ScrollRect> logScrollRect;
    // The patterns of the two kinds of row.
    Ref<GameObject> logItemGO;
    Ref<GameObject> selLogItemGO;
};

} // namespace VQX::Adv
