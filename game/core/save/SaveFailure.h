#pragma once

namespace VQX {

// What kept a change from its save file: the file could not be read to take it, or it could not be written.
enum class SaveFailure { None, NotRead, NotWritten };

} // namespace VQX
