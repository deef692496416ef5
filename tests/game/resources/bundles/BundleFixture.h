/*
 * Packs a small content folder and runs the bundle managers on it, so that tests load real bundles
 * from disk or over HTTPS. Construction packs and adds the managers; a test then calls Initialize
 * for the manifest and, if it wants network traffic, UseServer. The other helpers step frames
 * until a task or load ends, and requestCount tells how many files were asked for.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "tests/driver/ResidentResources.h"
#include "tests/server/HttpsServer.h"
#include "tests/tools/packer/PackerFixture.h"

#include <atomic>

namespace VQX {

// A handful of bundles, freshly packed: "menu" and "shop" both depend on "shared".
class BundleFixture : public Packer::PackerFixture {
protected:
    using Manager = AssetBundleManager;

    BundleFixture()
    {
        // The data-bundle attribute puts the picture in "shared"; the scene and the ResourceSet
        // below both use it, which gives "menu" and "shop" their common dependency.
        Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" data-bundle="shared"/>)");
        Write("bundles.xml", R"(<content>
            <scene name="Menu" bundle="menu"><Image name="Dot" sprite="dot"/></scene>
            <table name="WORDS" bundle="shop"><text id="HELLO">やあ</text></table>
            <ResourceSet name="ShopSet" bundle="shop" imageAssets="dot" textBanks="WORDS" text="first, second"/>
            <file name="script" bundle="adventure/script/ss_test">secret</file>
            <file name="quality" bundle="stage.high">high</file>
            <file name="quality" bundle="stage.low">low</file>
            <file name="note">built in</file>
            <repeat count="12"><file name="page$i" bundle="pages/$i">page</file></repeat>
        </content>)");
        PackCleanly();
        Journey::AddBundleManagers();
    }

    // The setter fills the outcome while Finish steps the task, so the result can be read only
    // afterwards.
    ContactResult Initialize()
    {
        const Outcome<ContactResult> result;
        Finish(GameManager::InitializeAssetBundle(GameManager::EInitializeAsestBundle::Local, result.Setter()));
        return *result;
    }

    // From here on the bundles come over the network.
    void UseServer()
    {
        // The request path is appended to the pack's output folder, and a file that can't be read
        // is answered with an empty body.
        server.emplace([this](const Engine::Testing::HttpRequest& request) {
            ++requestCount;
            return Engine::Testing::HttpReply{.body = Files::Read(options.out + request.target).value_or("")};
        });
        Net::SetExtraRoots(server->CaFile());
        Manager::SetSourceAssetBundleURL(server->Url() + "/StreamingAssets/AssetBundles");
    }

    void Finish(Task task)
    {
        const TaskHandle running = GameManager::StartTask(std::move(task));
        StepWithServerUntil([&running] { return !running; });
    }

    template <class Load>
    std::shared_ptr<Load> Finished(std::shared_ptr<Load> load)
    {
        StepWithServerUntil([&load] { return HasFinished(*load); });
        return load;
    }

    // While the network is busy each step waits for activity, so that frames don't run ahead of
    // the replies.
    void StepWithServerUntil(const std::function<bool()>& condition)
    {
        EXPECT_TRUE(StepUntil([&condition] {
            if (Net::IsBusy())
                Net::WaitForActivity(std::chrono::milliseconds(20));
            return condition();
        }));
    }

    static int ListedCount() { return Manager::GetAssetBundleCount().total; }

    // Declared before the server, so it is destroyed after it and the handler never counts into a
    // dead member. It is atomic because the server's handler raises it while the test reads it.
    std::atomic<int> requestCount = 0;
    std::optional<Engine::Testing::HttpsServer> server;
};

} // namespace VQX
