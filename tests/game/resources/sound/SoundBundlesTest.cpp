/*
 * Registers sound banks from the game's real bundles and checks that music and effects then play,
 * that bundles are let go and that each failure arrives as an error code. One game object carries
 * both the sound manager and the bundle manager, and its SoundManager runs the tasks. A manifest
 * has to be loaded before a bank can be registered, and one test leaves it out on purpose to see
 * the error.
 */
#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Outcome.h"
#include "game/core/define/Paths.h"
#include "game/core/platform/DataInstall.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/SoundSets.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace VQX {
namespace {

using GameDefine::VQXErrorCode;

class SoundBundlesTest : public Engine::Testing::EngineTest {
protected:
    // Members are initialized before this body runs, so host exists here although it is declared
    // last.
    SoundBundlesTest() { host->GetGameObject()->AddComponent<AssetBundleManager>(); }

    void LoadManifest()
    {
        AssetBundleManager::SetSourceAssetBundleURL("file://" + ContentFolder::StreamingAssetsPath() +
                                                    "/AssetBundles/");
        AssetBundleManager::Initialize();
        ASSERT_TRUE(StepUntil(AssetBundleManager::IsInitialized));
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void Finish(Task task)
    {
        const TaskHandle running = host->Start(std::move(task));
        ASSERT_TRUE(StepUntil([&] { return !running; }));
    }

    // If the callback never ran, ValueOr yields the code of a default ContactResult.
    VQXErrorCode Register(const std::string& bundleName, const std::string& bankName, bool isStreamed)
    {
        const Outcome<ContactResult> result;
        Finish(SoundManager::RegisterBankAssetBundle(bundleName, bankName, isStreamed, false, result.Setter()));
        return result.ValueOr({}).errorCode;
    }

    const Ref<SoundManager> host = GameObject::Create("Sound")->AddComponent<SoundManager>();
};

TEST_F(SoundBundlesTest, TheBundleSetInstallsItsMusicAndKeepsNoBundle)
{
    LoadManifest();
    const Outcome<ContactResult> result;
    Finish(GameManager::ChangeSoundReference(false, result.Setter()));
    EXPECT_TRUE(result->IsSuccess());
    // Play calls return 0 when nothing could be started.
    EXPECT_NE(SoundManager::PlayBGM("02_sys_home"), 0);
    EXPECT_NE(SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::TapButton), 0);
    // Once the sounds are installed and registered, their bundles are no longer needed and must
    // not stay loaded.
    for (const char* bundle : {"sound/main_acf", "sound/bgm_001", "sound/se_cmn_system"})
        EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundleOperation(bundle)) << bundle;
}

TEST_F(SoundBundlesTest, EveryFailureReachesTheCallback)
{
    // Must come before LoadManifest, since this error depends on there being no manifest yet.
    EXPECT_EQ(Register("sound/bgm_001", "BGM_001", true), VQXErrorCode::Error_AssetBundle_Manifest);
    LoadManifest();
    // A bank missing from its bundle gives the same code whether it is streamed or not.
    EXPECT_EQ(Register("sound/se_cmn_ui", "ABSENT", false), VQXErrorCode::Error_AssetBundle_Asset);
    EXPECT_EQ(Register("sound/bgm_001", "ABSENT", true), VQXErrorCode::Error_AssetBundle_Asset);

    // An installed stream with the right hash is trusted, so its damage shows only when the bank loads.
    EXPECT_EQ(Register("sound/bgm_001", "BGM_001", true), VQXErrorCode::Success);
    // The bank has to be unregistered first, so that the next call loads it again and meets the
    // damaged file.
    SoundManager::UnRegisterBank("BGM_001");
    ASSERT_TRUE(Files::Write(DataInstall::GetDataAbsolutePath("Sound", "BGM_001.awb"), "damaged"));
    EXPECT_EQ(Register("sound/bgm_001", "BGM_001", true), VQXErrorCode::Error_AssetBundle_Asset);
    // A failed registration leaves no half-registered bank behind.
    EXPECT_FALSE(SoundManager::IsRegisteredBank("BGM_001"));

    DataInstall::DeleteInstallDatas("Sound");
    // The installed data is deleted and a plain file takes the folder's place, so the stream can't
    // be installed again.
    ASSERT_TRUE(Files::Write(DataInstall::InstallTargetPath("Sound"), "a file where the folder should be"));
    EXPECT_EQ(Register("sound/bgm_001", "BGM_001", true), VQXErrorCode::Error_AssetBundle_Asset);
}

// The folder's own name contains "main", which must not be confused with any part of a bundle's
// name.
TEST_F(SoundBundlesTest, AFolderWhosePathSaysMainServesItsSounds)
{
    const std::string folder = GameDefine::PersistentDataPath() + "/domain.main.bundles";
    // A link gives the real bundles a second path without copying them. It must be there before
    // Initialize reads from it, and creating it throws if the name is already taken.
    std::filesystem::create_directory_symlink(ContentFolder::StreamingAssetsPath() + "/AssetBundles", folder);
    AssetBundleManager::SetSourceAssetBundleURL("file://" + folder);
    AssetBundleManager::Initialize();
    ASSERT_TRUE(StepUntil(AssetBundleManager::IsInitialized));
    EXPECT_EQ(Register("sound/se_cmn_ui", "SE_CMN_UI", false), VQXErrorCode::Success);
    EXPECT_TRUE(SoundManager::IsRegisteredBank("SE_CMN_UI"));
}

} // namespace
} // namespace VQX
