#pragma once

#include "game/resources/ResourceLoader.h"

namespace VQX {

class NestInvMapData;

// Everything the nest map scene shows, queued from the map it shows.
class NestInvResourceLoader : public ResourceLoader {
public:
    // The common set, the party's unit icons, the leader's mini character and voices, and the background. Nothing is
    // loaded until the queue is.
    void RequestLoadElemFromNestInvData(const NestInvMapData& map);

private:
    void RequestUnitIcon(int userUnitCardId);
    void RequestMiniCharacter(const std::string& characterId);
};

} // namespace VQX
