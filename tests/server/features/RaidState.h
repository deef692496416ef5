#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/JsonValue.h"

#include <optional>
#include <string>

namespace VQX::Testing {

struct CallContext;

// The raid event that the server runs for each player, and what the player has done in it: the event's points, the
// total score, the quests of the four lists with their fights, the chapters read and the rewards paid. The event and
// its fights are dated from the moment the player first opened the raids, so their clocks run the same in every game.
class RaidState {
public:
    // The lists of the lobby, by their keys in the event's reply.
    static constexpr std::string_view Normal = "normal";
    static constexpr std::string_view Reliefed = "reliefed";
    static constexpr std::string_view Complete = "complete";
    static constexpr std::string_view Story = "story";
    static constexpr std::string_view Lists[] = {Normal, Reliefed, Complete, Story};

    explicit RaidState(const CallContext& context);

    static std::string EventId();
    // The event's record as the lobby reads it, with its dates.
    Engine::JsonValue EventRecord() const;
    Engine::DateTime Created() const;

    int Points() const { return state["points"].AsInt(); }
    int ReceivedPoints() const { return state["recv_points"].AsInt(); }
    void AddPoints(int points) { state.Set("points", Points() + points); }
    void ReceiveAllPoints() { state.Set("recv_points", Points()); }
    std::int64_t TotalScore() const { return state["score"].AsInt64(); }
    std::int64_t HighScore() const { return state["high_score"].AsInt64(); }
    void AddScore(std::int64_t score);

    const Engine::JsonValue& List(std::string_view list) const { return state[list]; }
    void SetList(std::string_view list, Engine::JsonValue quests) { state.Set(list, std::move(quests)); }

    // A quest of one list by its master id and the id of its fight (0 for none); null when there is none.
    struct Found {
        std::string list;
        std::size_t index = 0;
        Engine::JsonValue quest;
    };
    std::optional<Found> FindQuest(std::string_view masterId, int fightId = -1) const;
    std::optional<Found> FindFight(int fightId) const;
    void Replace(const Found& found, Engine::JsonValue quest);
    void Remove(const Found& found);
    void Append(std::string_view list, Engine::JsonValue quest);

    int NewFightId();
    // The fight being played: its temporary id, the quest's master id and fight id (0 for a chapter), and for a
    // battle the party that fights it and the consumption rate chosen for it.
    struct PlayStart {
        int temporaryId = 0;
        std::string masterId;
        int fightId = 0;
        Engine::JsonValue party;
        std::string rateId;
    };
    void SetPlay(PlayStart play);
    const Engine::JsonValue& Play() const { return state["play"]; }
    void EndPlay() { state.Set("play", Engine::JsonValue()); }

    bool IsStoryRead(const std::string& masterId) const { return state["stories_read"][masterId].AsBool(); }
    void MarkStoryRead(const std::string& masterId);

    void Store() const;

private:
    void Seed();
    void DeliverDueRequests();

    const CallContext& context;
    Engine::JsonValue state;
};

// The player's number for its fights and rankings: their name, as the player data keeps it.
std::string PlayerName(const CallContext& context);

} // namespace VQX::Testing
