#pragma once

namespace Engine::Testing {

// The developer build's own content (the debug views, the debug fixtures) is left out of a release, so what a test
// expects of it depends on the build.
#ifdef VANTRELL_DEV
inline constexpr bool IsDeveloperBuild = true;
#else
inline constexpr bool IsDeveloperBuild = false;
#endif

} // namespace Engine::Testing
