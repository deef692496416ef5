#pragma once

#include "engine/base/Log.h"
#include "game/Prelude.h"

#include <string>
#include <string_view>

// The battle's diagnostic log. Its plain lines are for development only and are dropped; warnings and errors go to the
// engine's log as they stand, without their category.
namespace VQX::Battle {

class BtlLog {
public:
    enum class EType {
        Invalid = -1,
        UNKN = 0,
        FCMD,
        CAMR,
        UI__,
        CALC,
        LOAD,
        VOIC,
        DROP,
        AI__,
        DEBUG,
        SOUND,
        HTTP,
        __12,
        __13,
        __14,
        __15,
        Count,
    };
    enum class EKind { Log, Warning, Error };

    static inline int logMaskBits = -1;

    static void Log(EType, std::string_view) {}
    template <class... Args>
    static void LogFormat(EType, fmt::format_string<Args...>, Args&&...)
    {}
    static void LogWarning(EType, std::string_view text) { Engine::Log::Warning("{}", text); }
    template <class... Args>
    static void LogWarningFormat(EType, fmt::format_string<Args...> format, Args&&... arguments)
    {
        Engine::Log::Warning(format, std::forward<Args>(arguments)...);
    }
    static void LogError(EType, std::string_view text) { Engine::Log::Error("{}", text); }
    template <class... Args>
    static void LogErrorFormat(EType, fmt::format_string<Args...> format, Args&&... arguments)
    {
        Engine::Log::Error(format, std::forward<Args>(arguments)...);
    }
    static bool IsDispLog(EType, EKind kind) { return kind != EKind::Log; }
    static std::string GetText() { return {}; }
};

} // namespace VQX::Battle
