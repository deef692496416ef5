/*
 * Collects the delivered versions of named links and sounds and picks one for a given time.
 * UpdateDatas passes rows to Merge, which updates or adds a version under its name, and the
 * getters ask InForce to choose among them. The template bodies live here, so a further sack must
 * be implemented or instantiated in this file.
 */
#include "game/data/master/VersionSacks.h"

#include "game/data/master/rows/ResourceRows.h"
#include "game/data/master/tables/Versioned.h"

#include <algorithm>

namespace VQX {

namespace {

// A scheduled version beats an open-ended one; among equals the one changed last wins.
bool Supersedes(const VersionRecord& version, const VersionRecord& other)
{
    // If just one of the two is open-ended it loses, however recent its change is.
    if (version.IsEmptyDuringTime() != other.IsEmptyDuringTime())
        return other.IsEmptyDuringTime();
    return version.UpdateDate() > other.UpdateDate();
}

} // namespace

ENUM_NAMES(MasterDataSoundSack::SoundType, None, VO_TITLE, BGM_TITLE, BGM_HOME, BGM_GACHA, BGM_EVENT)

template <class Record>
template <class Row>
void VersionSack<Record>::Merge(const std::string& name, const Row& row)
{
    MasterList<Record>& versions = datas[name];
    // Only versions under this name are compared, so a row id has to keep its name between
    // deliveries.
    const auto known =
        std::ranges::find_if(versions, [&](const auto& version) { return version->ServerInstanceID() == row.id; });
    Record& version = known != versions.end() ? **known : *versions.emplace_back(std::make_shared<Record>());
    // Updates a known version in place, so pointers handed out earlier show the new values too.
    version.SetData(row);
    latestUpdateUnixTime = std::max(latestUpdateUnixTime, version.UpdateUnixTime());
}

template <class Record>
std::shared_ptr<Record> VersionSack<Record>::InForce(const std::string& name, DateTime now) const
{
    if (name.empty())
        return nullptr;

    std::shared_ptr<Record> chosen;
    for (const auto& version : datas.ValueOr(name)) {
        // Supersedes is strict, so of two versions that tie in both respects the one stored first
        // stays chosen.
        if (version->IsCheckDuringTime(now) && (!chosen || Supersedes(*version, *chosen)))
            chosen = version;
    }
    return chosen;
}

void MasterDataUrlSack::UpdateDatas(const std::vector<ResponseMasterDataUrl>& rows)
{
    for (const auto& row : rows)
        Merge(row.url_master_id, row);
}

std::shared_ptr<MASTER_DATA_URL> MasterDataUrlSack::GetUrlData(const std::string& id, DateTime now) const
{
    return InForce(id, now);
}

std::string MasterDataUrlSack::GetUrl(const std::string& id, DateTime now) const
{
    const auto version = GetUrlData(id, now);
    return version ? version->URL() : std::string();
}

void MasterDataSoundSack::UpdateDatas(const std::vector<ResponseMasterDataSound>& rows)
{
    for (const auto& row : rows)
        Merge(row.resource_sound_target, row);
}

std::shared_ptr<MASTER_DATA_RESOURCE_SOUND> MasterDataSoundSack::GetSoundData(const std::string& target,
                                                                              DateTime now) const
{
    return InForce(target, now);
}

std::string MasterDataSoundSack::GetSound(const std::string& target, DateTime now) const
{
    const auto version = GetSoundData(target, now);
    return version ? version->Reference() : std::string();
}

} // namespace VQX
