/*
 * Keeps one current pool per run, which the latest MakeCurrent replaces and Current hands to the
 * lists.
 */
#include "game/ui/toolkit/scroll/ScrollItemPool.h"

#include "engine/base/PerRun.h"

namespace VQX {
namespace {

PerRun<Ref<ScrollItemPool>> current;

} // namespace

Ref<ScrollItemPool> ScrollItemPool::Current()
{
    return *current;
}

void ScrollItemPool::MakeCurrent()
{
    *current = this;
}

} // namespace VQX
