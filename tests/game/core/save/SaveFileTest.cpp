/*
 * Saves and loads small records and checks the files themselves: their layout, encryption and
 * permissions, and what a load answers for a damaged, outdated or misplaced one. A file is an
 * 80-byte header followed by the payload, which is JSON, encrypted or plain. Most tests go through
 * the token helpers, while the damage test calls SaveImpl and LoadImpl directly to try both
 * storages. The device ID tests add that a bad file is reported and left as it is, not replaced.
 */
#include "game/core/save/SaveFile.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "game/core/Settings.h"
#include "game/core/define/Paths.h"
#include "game/core/save/PoseSave.h"
#include "game/core/save/PrefsData.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace VQX::PrefsData {
namespace {

// The access token "old", made with other tools from the description of version 0 and the legacy seed "old seed".
constexpr std::string_view Version0Token =
    "56515800000000000000000010df26300b30557a9fc4e90e33587da2c7ec11365b80a5caef14395e83a8cdf2173c6186"
    "abd0f51a3f6489aed3f81d42678cb1d6fb20456a8fb4d9fe23486d92b7dc0126f42b794a280a7e812eff1063c40b5ab4";

std::string TokenPath()
{
    return GameDefine::ACCESS_TOKEN_DATA_PATH();
}

EResult SaveToken(std::string token)
{
    DATA_ACCESS_TOKEN record;
    record.SetAccessToken(std::move(token));
    return SaveAccessTokenData(record);
}

std::string LoadToken()
{
    DATA_ACCESS_TOKEN record;
    // EXPECT and not ASSERT, because ASSERT works only in functions that return void.
    EXPECT_EQ(LoadAccessTokenData(record), EResult::Success);
    return record.AccessToken();
}

TEST(SaveFile, IsPrivateAndDiffersOnlyInItsRandomBlockBetweenSaves)
{
    ASSERT_EQ(SaveToken("合言葉"), EResult::Success);
    const std::string first = *Files::Read(TokenPath());
    SaveToken("合言葉");
    const std::string second = *Files::Read(TokenPath());

    EXPECT_EQ(LoadToken(), "合言葉");
    // Three magic bytes and a zero, then version 1 from byte 4 and the plain flag from byte 8,
    // which is unset as tokens are encrypted.
    EXPECT_EQ(Strings::ToHex(first.substr(0, 12)), "565158000100000000000000");
    EXPECT_EQ(first.substr(0, 16), second.substr(0, 16));
    // The 64 bytes from 16 to 79 are the random block.
    EXPECT_NE(first.substr(16, 64), second.substr(16, 64));
    // Equal text gives an equal payload, so neither key nor IV may depend on the random block.
    EXPECT_EQ(first.substr(80), second.substr(80));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(TokenPath()).permissions(), perms::owner_read | perms::owner_write);
}

TEST(SaveFile, DecryptsWithTheOpensslCommandFromTheSettingsAlone)
{
    SaveToken("secret");
    const std::string output = TokenPath() + ".json";
    // The derived 48 bytes are printed as hex with colons, which tr removes. Digits 1 to 64 are
    // the 32-byte key and digits 65 to 96 the 16-byte IV. Counting from 1, tail starts at byte 81
    // and so skips the 80 bytes of header.
    const std::string script = fmt::format(
        "secret=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:1007 -kdfopt hexpass:{} -kdfopt hexsalt:{} "
        "PBKDF2 | tr -d ':\\n'); tail -c +81 '{}' | openssl enc -d -aes-256-cbc -out '{}' "
        "-K $(echo $secret | cut -c 1-64) -iv $(echo $secret | cut -c 65-96)",
        Settings().save_password, Settings().save_salt, TokenPath(), output);

    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(Files::Read(output), R"({"val":"secret"})");
}

TEST(SaveFile, DamageGivesItsResultAndChangesNoField)
{
    // The cut to 79 bytes leaves the header one byte short, and the cut to 80 leaves it whole with
    // nothing after it. Swapping the first and last payload bytes keeps their sum, so adding up
    // bytes cannot reveal that damage. The fourth byte and the random block are not checked on
    // loading, so changes there still succeed.
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
        EResult result;
    } cases[] = {
        {"empty", [](auto& bytes) { bytes.clear(); }, EResult::Error_InvalidData},
        {"short header", [](auto& bytes) { bytes.resize(79); }, EResult::Error_InvalidData},
        {"no payload", [](auto& bytes) { bytes.resize(80); }, EResult::Error_InvalidData},
        {"magic", [](auto& bytes) { bytes[2] = 'Y'; }, EResult::Error_InvalidData},
        {"version 0", [](auto& bytes) { bytes[4] = 0; }, EResult::Error_InvalidData},
        {"version 2", [](auto& bytes) { bytes[4] = 2; }, EResult::Error_InvalidData},
        {"plain flag", [](auto& bytes) { bytes[8] ^= 1; }, EResult::Error_InvalidData},
        {"checksum", [](auto& bytes) { bytes[12] ^= 1; }, EResult::Error_InvalidData},
        {"payload", [](auto& bytes) { bytes.back() ^= 1; }, EResult::Error_InvalidData},
        {"payload with the same sum", [](auto& bytes) { std::swap(bytes[80], bytes.back()); },
         EResult::Error_InvalidData},
        {"fourth byte", [](auto& bytes) { bytes[3] = 1; }, EResult::Success},
        {"random block", [](auto& bytes) { bytes[16] ^= 1; }, EResult::Success},
    };
    for (const Storage storage : {Storage::Encrypted, Storage::Plain}) {
        const SaveFile file{TokenPath(), "AccessToken", storage};
        for (const auto& [damage, apply, result] : cases) {
            DATA_ACCESS_TOKEN record;
            record.val = "saved";
            // Saved afresh for each case, so that damage does not add up from one case to the
            // next.
            SaveImpl(file, record);
            std::string bytes = *Files::Read(file.path);
            apply(bytes);
            ASSERT_TRUE(Files::Write(file.path, bytes));

            // Differs from the saved value, so the check below can tell a field that was loaded
            // from one that was left alone.
            record.val = "untouched";
            EXPECT_EQ(LoadImpl(file, record), result) << damage;
            EXPECT_EQ(record.val, result == EResult::Success ? "saved" : "untouched") << damage;
        }
    }
}

TEST(SaveFile, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    SaveToken("old");

    EResult result{};
    {
        // Lives only in this block, so the load below runs without it. The 5000 characters do not
        // fit in the 1000 it allows.
        const Engine::Testing::FullDisk full(1000);
        result = SaveToken(std::string(5000, 'x'));
    }

    EXPECT_EQ(result, EResult::Error_WriteFile);
    EXPECT_EQ(LoadToken(), "old");
    // The old file is the only entry, so the failed save left no partial file beside it.
    EXPECT_THAT(Files::List(GameDefine::PersistentDataPath()), testing::ElementsAre("data04"));
}

TEST(SaveFile, Version0IsReadAndRewrittenAsVersion1)
{
    // The version 0 bytes were encrypted with this seed, so it must be set before they are loaded.
    ASSERT_FALSE(OverrideSettings(R"({"save_legacy_seed": "old seed"})"));
    ASSERT_TRUE(Files::Write(TokenPath(), *Strings::FromHex(Version0Token)));

    EXPECT_EQ(LoadToken(), "old");
    // The load itself rewrote the file: byte 4, the version, was 0 and is now 1. The second load
    // then reads the new form.
    EXPECT_EQ(Files::Read(TokenPath())->at(4), 1);
    EXPECT_EQ(LoadToken(), "old");
}

TEST(DeviceId, IsMadeOnceAndNeverReplacedWhenItsFileIsBad)
{
    EResult result{};
    const std::string id = SafeGetUUIDStr(result);
    EXPECT_EQ(result, EResult::Success);
    EXPECT_NE(id, Crypto::EmptyGuid);
    EXPECT_EQ(SafeGetUUIDStr(result), id);

    // The file is well formed but its text is not a GUID, so the failure comes from the content
    // and not from the header.
    SaveUUIDStr("no GUID");
    const auto bytes = Files::Read(GameDefine::UUID_DATA_PATH());
    EXPECT_EQ(SafeGetUUIDStr(result), Crypto::EmptyGuid);
    EXPECT_EQ(result, EResult::Error_InvalidData);
    EXPECT_EQ(Files::Read(GameDefine::UUID_DATA_PATH()), bytes);
}

TEST(DeviceId, IsNeitherMadeNorReplacedWhenSomethingElseIsInItsPlace)
{
    namespace fs = std::filesystem;
    const std::string path = GameDefine::UUID_DATA_PATH();
    // Opening a pipe for reading normally waits for a writer, so a load that simply opened the
    // path could hang here.
    const std::pair<const char*, std::function<void()>> things[] = {
        {"folder", [&] { fs::create_directories(path + "/inside"); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"dangling link", [&] { fs::create_symlink(path + ".gone", path); }},
    };
    for (const auto& [thing, make] : things) {
        make();
        DATA_UUID record;
        EXPECT_EQ(LoadUUID(record), EResult::Error_ReadFile) << thing;
        EResult result{};
        EXPECT_EQ(SafeGetUUIDStr(result), Crypto::EmptyGuid) << thing;
        EXPECT_EQ(result, EResult::Error_ReadFile) << thing;
        // symlink_status looks at the link itself and does not follow it.
        EXPECT_NE(fs::symlink_status(path).type(), fs::file_type::regular) << thing;
        fs::remove_all(path);
    }
    // With the path free again, the answer changes from a read error to a missing file.
    DATA_UUID record;
    EXPECT_EQ(LoadUUID(record), EResult::Error_FileNotFound);
}

TEST(PoseSave, IsPlainAndReachesTheHubWhenLoaded)
{
    DATA_POSE pose;
    EXPECT_EQ(LoadPoseData(pose), EResult::Error_FileNotFound);
    pose.SetData({.poseMaterId = "POSE_01", .selCharIdList = {"", "OVRA_0002"}});
    SavePoseData(pose);
    // The payload is readable without decryption. The fields that were not set are written too,
    // with their defaults of -1 and empty text.
    EXPECT_EQ(Files::Read(GameDefine::POSE_DATA_PATH())->substr(80),
              R"({"poseMaterId":"POSE_01","selCharIdList":["","OVRA_0002"],"bgIndex":-1,"bgId":""})");

    // Saving does not hand the pose to GameManager; only the load below does.
    EXPECT_FALSE(GameManager::KigaePoseTemp());
    DATA_POSE loaded;
    LoadPoseData(loaded);
    EXPECT_EQ(GameManager::KigaePoseTemp().value().selCharIdList, pose.selCharIdList);
}

} // namespace
} // namespace VQX::PrefsData
