#pragma once

namespace VQX::GameManager {

// The reasons for which the screen stays awake.
enum class ENeverSleep { Boot = 1, Download = 2, Battle = 4, Movie = 8 };

void SetNeverSleep(ENeverSleep kind, bool isOn);

} // namespace VQX::GameManager
