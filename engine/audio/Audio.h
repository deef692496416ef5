#pragma once

#include "engine/audio/CueSheet.h"

#include <memory>

namespace Engine {
class Mixer;
}

// The sound system as a whole: its project, its banks and its output. Sounds are started through a SoundPlayer.
namespace Engine::Audio {

// The project names the categories. False, and no project, when the bytes are not one.
bool RegisterProject(std::string_view bytes);
void UnregisterProject();

// Opens the enciphered banks that load from now on.
void SetDecryptionKey(std::uint64_t key);

// The sheet loads at the start of the next frame. It replaces one of the same name.
std::shared_ptr<const CueSheet> AddCueSheet(std::string name, CueSheet::Origin origin);
// Stops whatever plays from the sheet.
void RemoveCueSheet(const std::string& name);
std::shared_ptr<const CueSheet> FindCueSheet(const std::string& name);

// Volumes start at 1 with each project. A category that the project lacks has the volume 0.
void SetCategoryVolume(const std::string& category, float volume);
float CategoryVolume(const std::string& category);

// Sends the sound to the default device, if there is one. Until then the frames pull the mixer and throw its output
// away, so that sounds take their time all the same.
void OpenDevice();
// Without a device, the frames hand their pulling of the mixer to a thread of its own, as the mixing is done on a
// device's thread in a game that has one, and go on beside it; whatever asks the mixer something waits until the
// frame's share is mixed. What sounds, and in which frame, stays the same, and the thread that runs the frames is not
// charged for it. For measuring frames; it holds for every run of the process.
void SetMixesApart(bool apart);
// Holds all sound while the application is paused.
void SetSuspended(bool isSuspended);

Mixer& GetMixer();

} // namespace Engine::Audio
