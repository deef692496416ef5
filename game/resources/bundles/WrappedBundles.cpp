#include "game/resources/bundles/WrappedBundles.h"

#include "engine/base/Strings.h"
#include "game/core/util/Scrambler.h"

#include <algorithm>

namespace VQX::WrappedBundles {
namespace {

constexpr std::string_view Prefixes[] = {
    "unitcard/01",       "unitcard/02",
    "unitcard/03",       "unitcard/outgamecut",
    "supcard/02",        "supcard/01",
    "unitcut/",          "supcut/",
    "episode/",          "quest_main_char_icon/",
    "equip_chara_icon/", "chara_icon/",
    "costume_icon/",     "accessory_icon/",
    "pose_icon/",        "pose_thumbnail/",
    "adventure/buc",     "adventure/script/ss_",
    "mini_char",
};

} // namespace

bool IsWrapped(std::string_view bundleName)
{
    return std::ranges::any_of(Prefixes,
                               [bundleName](std::string_view prefix) { return bundleName.starts_with(prefix); });
}

std::string ContainerName(std::string_view bundleName)
{
    return Engine::Strings::Replace(bundleName, "/", "_");
}

std::string ScrambledName(std::string_view bundleName)
{
    return "enc/" + Util::EncryptStringHex(ContainerName(bundleName));
}

} // namespace VQX::WrappedBundles
