#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// Runs `work` for each index below `count`, spread over the cores: each thread takes the next index left, the calling
// thread among them, and the call returns once all are done. Pieces of work must share nothing that one of them
// changes. What a piece throws is thrown here, once all have ended.
void ShareOut(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace Engine
