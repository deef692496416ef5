/*
 * Keeps the preferences as one JSON value in memory, filled from the file when the store is made.
 * The getters look through Read, while whatever alters a value goes through Change, which marks
 * the store as unsaved. Save writes the whole file, and only when that mark is set.
 */
#include "engine/device/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/JsonValue.h"
#include "engine/base/PerRun.h"
#include "engine/device/Folders.h"

namespace Engine::Preferences {
namespace {

class Store {
public:
    Store()
    {
        if (Files::Exists(path))
            values = JsonValue::Parse(Files::Read(path).value_or("")).value_or(JsonValue());
    }
    ~Store() { Save(); }

    const JsonValue& Read() const { return values; }

    JsonValue& Change()
    {
        isChanged = true;
        return values;
    }

    bool Save()
    {
        // The mark is cleared only by a write that succeeded, so after a failure the next Save or
        // the destructor tries again. With nothing to write, this returns true.
        if (isChanged && Files::Write(path, values.ToString()))
            isChanged = false;
        return !isChanged;
    }

private:
    std::string path = Folders::Data() + "/preferences.json";
    JsonValue values;
    bool isChanged = false;
};

PerRun<Store> store;

} // namespace

bool HasKey(std::string_view key)
{
    return store->Read().Contains(key);
}

int GetInt(std::string_view key, int fallback)
{
    return store->Read()[key].AsInt(fallback);
}

float GetFloat(std::string_view key, float fallback)
{
    return static_cast<float>(store->Read()[key].AsDouble(fallback));
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return store->Read()[key].AsText(fallback);
}

void SetInt(std::string_view key, int value)
{
    store->Change().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    store->Change().Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    store->Change().Set(key, std::string(value));
}

void DeleteKey(std::string_view key)
{
    // The members are copied, filtered and put back whole; a key that is not there still marks the
    // store as changed.
    JsonValue::Object members = store->Read().Members();
    std::erase_if(members, [&](const auto& member) { return member.first == key; });
    store->Change() = std::move(members);
}

void DeleteAll()
{
    store->Change() = JsonValue::Object();
}

bool Save()
{
    return store->Save();
}

} // namespace Engine::Preferences
