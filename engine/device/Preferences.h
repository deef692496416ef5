#pragma once

#include <string>
#include <string_view>

// A small key-value store in the data folder. Changes reach the disk at `Save` and at the end of the run. A key that is
// missing, or holds text where a number is asked for or the reverse, gives the fallback.
namespace Engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// False when the file could not be written.
bool Save();

} // namespace Engine::Preferences
