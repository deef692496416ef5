#pragma once

// The answers to the question whether to skip the tutorial. They reach the story that has asked it, if it still runs.
namespace VQX::Adv::CScriptCommand {

// Yes: a player without a name is asked for one, and then the script goes on.
void TUTORIARSKIP_SETUSENAME();
// No: the music comes back and the script goes on.
void TutorialSkip_DialogClose();

} // namespace VQX::Adv::CScriptCommand
