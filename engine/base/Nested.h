#pragma once

#include <utility>

namespace Engine {

// A record inside a record, for the cases where its absence matters. It reads as an empty record when it was absent
// and is written as one. (A plain member does the same, but cannot be asked.)
template <class T>
class Nested {
public:
    Nested() = default;
    Nested(T value) : value(std::move(value)), isPresent(true) {}

    bool IsPresent() const { return isPresent; }
    explicit operator bool() const { return isPresent; }

    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

    // The record, which counts as present from now on.
    T& MakePresent()
    {
        isPresent = true;
        return value;
    }

private:
    T value{};
    bool isPresent = false;
};

} // namespace Engine
