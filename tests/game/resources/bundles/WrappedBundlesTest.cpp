/*
 * Checks from a table of bundle names which of them count as wrapped, pairing names that match
 * with near misses.
 */
#include "game/resources/bundles/WrappedBundles.h"

#include <gtest/gtest.h>

namespace VQX {
namespace {

TEST(WrappedBundlesTest, ANameIsWrappedByItsBeginningAlone)
{
    struct Case {
        const char* bundleName;
        bool isWrapped;
    };
    // Only the first element spells out Case, which is enough to deduce the list's type. The near
    // misses show that "chara_icon" needs its slash, that upper and lower case differ, and that
    // under "unitcard" and "adventure" only certain beginnings count.
    for (const Case& name : {Case{"chara_icon/chr_0001", true},
                             {"chara_icon_extra/chr_0001", false},
                             {"unitcard/01/card_0001_01", true},
                             {"unitcard/03/card_0001_01", true},
                             {"unitcard/04/card_0001_01", false},
                             {"unitcard/outgamecut_0001", true},
                             {"supcard/02/sup_0001_01", true},
                             {"Supcard/02/sup_0001_01", false},
                             {"adventure/bucchr_0001", true},
                             {"adventure/image/ev_0001", false},
                             {"adventure/script/ss_main_00_01", true},
                             {"mini_charas", true},
                             {"pose_thumbnail/pose_01", true},
                             {"cmn_icon", false}})
        EXPECT_EQ(WrappedBundles::IsWrapped(name.bundleName), name.isWrapped) << name.bundleName;
}

} // namespace
} // namespace VQX
