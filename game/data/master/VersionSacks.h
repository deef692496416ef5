#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"
#include "game/data/master/MasterFwd.h"

#include <cstdint>
#include <string>

namespace VQX {

// Keeps the versions of named values, merges later deliveries into them by the server's row id, and picks the version
// that is in force at a time.
template <class Record>
class VersionSack {
public:
    // The latest change of any version that has been merged; 0 when empty.
    std::int64_t LatestUpdateUnixTime() const { return latestUpdateUnixTime; }
    void Clear() { *this = {}; }

protected:
    template <class Row>
    void Merge(const std::string& name, const Row& row);
    std::shared_ptr<Record> InForce(const std::string& name, DateTime now) const;

private:
    OrderedMap<std::string, MasterList<Record>> datas;
    std::int64_t latestUpdateUnixTime = 0;
};

// The links to pages and pictures.
class MasterDataUrlSack : public VersionSack<MASTER_DATA_URL> {
public:
    void UpdateDatas(const std::vector<ResponseMasterDataUrl>& rows);
    std::shared_ptr<MASTER_DATA_URL> GetUrlData(const std::string& id, DateTime now) const;
    std::string GetUrl(const std::string& id, DateTime now) const;
};

// The cues that the sound slots play. A slot's target is the name of its SoundType.
class MasterDataSoundSack : public VersionSack<MASTER_DATA_RESOURCE_SOUND> {
public:
    enum class SoundType { None, VO_TITLE, BGM_TITLE, BGM_HOME, BGM_GACHA, BGM_EVENT };

    void UpdateDatas(const std::vector<ResponseMasterDataSound>& rows);
    std::shared_ptr<MASTER_DATA_RESOURCE_SOUND> GetSoundData(const std::string& target, DateTime now) const;
    std::string GetSound(const std::string& target, DateTime now) const;
};

EnumNames NamesOf(MasterDataSoundSack::SoundType);

} // namespace VQX
