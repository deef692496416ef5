#pragma once

#include <fmt/format.h>

#include <string_view>

// Diagnostic lines on the standard error stream. The log is off unless the player asks for it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void SetEnabled(bool enabled);
bool IsEnabled();

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments)
{
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments)
{
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments)
{
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

} // namespace Engine::Log
