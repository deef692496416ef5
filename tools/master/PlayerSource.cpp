// <player name="...">: a whole player, in the form of the reply that fetches one. See docs/player-data.md.

#include "engine/assets/MarkupReader.h"
#include "engine/base/Json.h"
#include "game/data/wire/player/PlayerRecords.h"
#include "tools/packer/Source.h"

namespace Packer {
namespace {

// Going through the game's own record refuses an unknown key and gives each value its type.
void AddPlayer(Source& source)
{
    Markup lists = source.Declaration();
    lists.AllowOnly({"name"});
    const std::string name = lists.Require("name");
    lists.attributes.clear();

    VQX::HttpDefine::ResponseUserDataPost player;
    Engine::MarkupReader().Read(lists, player);
    source.AddFile(name, Engine::Json::Write(player), source.DefaultDestination());
}

} // namespace

PACKER_SOURCE("player", AddPlayer);

} // namespace Packer
