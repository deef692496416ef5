/*
 * Kills a child process with SIGKILL at varying moments while it saves, and checks after each kill
 * that both files still load and hold one of the two texts whole. The parent saves the old text
 * first, so there is something to load even if the first child dies before it writes.
 */
#include "game/core/save/PrefsData.h"
#include "game/data/player/PlayerFile.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace VQX::PrefsData {
namespace {

constexpr int Kills = 200;
constexpr int LongestLifeMicroseconds = 40'000;

// Of different lengths, so that a mixture of the two would show.
const std::string OldText(20'000, 'o');
const std::string NewText(30'000, 'n');

// One plain file and one encrypted one.
void SaveBoth(const std::string& text)
{
    DATA_USER player;
    player.SetUserData(text);
    SaveUserData(player);

    DATA_ACCESS_TOKEN token;
    token.SetAccessToken(text);
    SaveAccessTokenData(token);
}

void KillASaverAfter(int microseconds)
{
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    // In the child this loop ends only with the kill, so the child never returns into the test
    // runner. The parent skips it.
    while (saver == 0) {
        SaveBoth(NewText);
        SaveBoth(OldText);
    }
    usleep(microseconds);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
}

TEST(InterruptedSave, LeavesEveryFileOldOrNew)
{
    SaveBoth(OldText);

    // Default-seeded, so every run draws the same delays.
    std::mt19937 random;
    for (int kill = 0; kill < Kills; ++kill) {
        KillASaverAfter(static_cast<int>(random() % LongestLifeMicroseconds));

        DATA_USER player;
        DATA_ACCESS_TOKEN token;
        ASSERT_EQ(LoadUserData(player), EResult::Success);
        ASSERT_EQ(LoadAccessTokenData(token), EResult::Success);
        for (const std::string& text : {player.GetUserData(), token.AccessToken()})
            ASSERT_TRUE(text == OldText || text == NewText);
    }
}

} // namespace
} // namespace VQX::PrefsData
