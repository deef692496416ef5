/*
 * Runs the packer in three stages: read the sources into the catalog, check the assets, write a
 * folder for each audience. The stages share `problems`, and a later stage is skipped once it
 * holds anything.
 */
#include "tools/packer/Pack.h"

#include "tools/packer/AssetChecker.h"
#include "tools/packer/ContentWriter.h"
#include "tools/packer/SourceReader.h"

namespace Packer {

PackResult Pack(const PackOptions& options)
{
    Catalog catalog;
    Problems problems;
    const PayloadCache cache(options.cache);
    SourceReader reader(catalog, problems, cache);
    reader.AddFolder(options.source, Audience::Game);
    if (!options.testSource.empty())
        reader.AddFolder(options.testSource, Audience::Tests);
    reader.Read();

    // After a mistake so far, assets are missing, and most of what the check found would only follow from that.
    if (!problems.Any()) {
        // Guarded one asset at a time, so each mistake is tied to its own asset's place.
        for (PackedAsset& asset : catalog.Assets())
            problems.Guard(asset.place, [&] { CheckAsset(asset, catalog); });
    }

    int filesWritten = 0;
    if (!problems.Any()) {
        problems.Guard({}, [&] {
            // Added at once, so the count stands before the tests folder is begun.
            filesWritten += WriteContent(catalog, Audience::Game, options.out, cache);
            if (!options.testSource.empty())
                filesWritten += WriteContent(catalog, Audience::Tests, options.testOut, cache);
        });
    }
    return {problems.Messages(), static_cast<int>(catalog.Assets().size()), filesWritten};
}

} // namespace Packer
