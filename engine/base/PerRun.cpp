#include "engine/base/PerRun.h"

#include <vector>

namespace Engine::RunState {
namespace {

struct Entry {
    void* owner;
    void (*destroy)(void*);
};

std::vector<Entry> entries;

} // namespace

void Enlist(void* owner, void (*destroy)(void*))
{
    entries.push_back({owner, destroy});
}

void Clear()
{
    // A destructor may use other values and so enlist them again.
    while (!entries.empty()) {
        const Entry newest = entries.back();
        entries.pop_back();
        newest.destroy(newest.owner);
    }
}

} // namespace Engine::RunState
