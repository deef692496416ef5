#pragma once

#include <string>

// Each of these gives one input to one reader. A crash, a hang or an escaped exception is a finding.
namespace Fuzz {

void SaveFile(const std::string& input);
void Reply(const std::string& input);
// The first byte chooses one of the game's calls of a logged-in player, whose reply is the rest.
void PlayerReply(const std::string& input);
// The same for the calls that start a battle, whose reply the battle is prepared from, and those that report one.
void BattleReply(const std::string& input);
// The same for the raid lobby's calls, read by the screen as it opens and by its windows.
void RaidLobbyReply(const std::string& input);
// The same for the calls of the lobby's windows, each reached by a player's taps.
void RaidWindowReply(const std::string& input);
// The same for the calls that a screen reads as it opens: the events, the tower, the leagues, the exchange and the
// shop, the expeditions, the sword workshop, the movie list.
void ScreenReply(const std::string& input);
void Records(const std::string& input);
// The first byte chooses a document to read or a text to write, against the plainest way to do each.
void JsonValues(const std::string& input);
void Bundle(const std::string& input);
void Manifest(const std::string& input);
void LabelMarkup(const std::string& input);
void StoryMarkup(const std::string& input);
void StoryScript(const std::string& input);
// A web page as the game's web view shows one: its markup and styles laid out, painted and its links tapped.
void WebPage(const std::string& input);
void Playlist(const std::string& input);
void SoundBank(const std::string& input);
void Model(const std::string& input);
void MovieSegment(const std::string& input);
// A request to the game server from a logged-in player's client that sends what it likes: the first line is the
// method and the path of one of the server's calls, with ids of its own, and the rest is the body, which is sent
// sealed with the player's key where it is a JSON object.
void ServerRequest(const std::string& input);

} // namespace Fuzz
