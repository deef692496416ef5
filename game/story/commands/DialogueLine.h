#pragma once

#include "game/story/script/CScriptAnalizerInterpreter.h"

namespace VQX::Adv {

// Replaces each "{name}" by that variable's value, or by nothing when there is none.
std::string ReplaceStringValue(const CScriptAnalizerInterpreter& interpreter, std::string_view text);

// One line of dialogue or narration, from when it is shown until a tap or auto mode ends it.
class DialogueLine {
public:
    // The seconds for which auto mode leaves a line after its typing, and after its voice.
    static constexpr float AutoTextWaitTime = 2;
    static constexpr float AutoVoiceWaitTime = 0.6f;

    // In place of a portrait's position.
    static constexpr int HighlightSpeaker = -2;
    static constexpr int HighlightNobody = -1;

    struct Content {
        std::string speaker; // none for narration
        std::string message;
        std::string charaID;
        std::string voiceID;
        std::string bankID; // none: whichever of the script's banks has the voice
        int highlight = HighlightSpeaker;
    };

    // Makes the script wait for the line's end.
    static void Show(CScriptAnalizerInterpreter& interpreter, Content content);

    DialogueLine(Ref<AdventureMessageWindow> window, bool isVoiced) : window(window), isVoiced(isVoiced) {}

private:
    void OnTap();
    bool IsWaiting(bool isAuto);
    bool CountDownAutoMode();
    void End();

    Ref<AdventureMessageWindow> window;
    bool isVoiced = false;
    bool waitflag = true;
    // What is left of the two waits of auto mode.
    float timer = AutoTextWaitTime;
    float endTimer = AutoVoiceWaitTime;
};

} // namespace VQX::Adv
