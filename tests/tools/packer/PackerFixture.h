/*
 * Gives the packer tests a source folder to write to, a packing call, and an engine set to read
 * what was packed, all below the engine's cache folder. A test writes its sources, packs them, and
 * then opens bundles or loads by name.
 */
#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Pack.h"

#include <gmock/gmock.h>

namespace Packer {

// Packs sources that the test writes into a temporary folder, and runs the engine on the result.
class PackerFixture : public Engine::Testing::EngineTest {
protected:
    PackerFixture() { Engine::ContentFolder::Use(options.out); }

    void Write(const std::string& path, std::string_view text)
    {
        ASSERT_TRUE(Engine::Files::Write(options.source + "/" + path, text));
    }

    // Returns how many files were written.
    int PackCleanly()
    {
        const PackResult result = Pack(options);
        EXPECT_THAT(result.errors, testing::IsEmpty());
        return result.filesWritten;
    }

    std::string BundlePath(const std::string& storedName) const
    {
        return options.out + "/StreamingAssets/AssetBundles/Linux/" + storedName;
    }

    // A bundle that was not packed makes value() throw, which fails the test there.
    std::shared_ptr<Engine::Bundle> OpenBundle(const std::string& storedName) const
    {
        return Engine::Bundle::Open(Engine::Files::Read(BundlePath(storedName)).value(), storedName);
    }

    // Must stay declared before options, whose paths are built from it, as members are initialised
    // in the order of declaration.
    const std::string root = Engine::Folders::Cache();
    PackOptions options{.source = root + "/source", .out = root + "/packed", .cache = root + "/rendered"};
};

} // namespace Packer
