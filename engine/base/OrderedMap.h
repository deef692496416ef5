#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A hash map that is walked in the order in which its keys were first added. A reference or an iterator stays valid
// until its own entry is removed. Text keys are looked up by `string_view`.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) { AddAll(initial); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    // The key's value, or null.
    Value* Find(const KeyView& key)
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const KeyView& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    // A copy of the key's value, or `fallback`.
    Value ValueOr(const KeyView& key, Value fallback = {}) const
    {
        const Value* found = Find(key);
        return found ? *found : std::move(fallback);
    }

    bool Contains(const KeyView& key) const { return index.contains(key); }

    // The key's value, which is added first when the key is new.
    Value& operator[](const KeyView& key)
    {
        const auto [slot, isNew] = index.try_emplace(key);
        return isNew ? Fill(slot, key) : slot->second->second;
    }

    // Adds a new key. For a key that is there it changes nothing and returns false.
    bool Add(const KeyView& key, Value value)
    {
        const auto [slot, isNew] = index.try_emplace(key);
        if (isNew)
            Fill(slot, key, std::move(value));
        return isNew;
    }

    // Adds the key or replaces its value. A key that is there keeps its place.
    Value& Set(const KeyView& key, Value value)
    {
        const auto [slot, isNew] = index.try_emplace(key);
        return isNew ? Fill(slot, key, std::move(value)) : (slot->second->second = std::move(value));
    }

    bool Remove(const KeyView& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    // Removes the entries for which `predicate(key, value)` holds.
    template <typename Predicate>
    void RemoveIf(Predicate predicate)
    {
        for (auto next = entries.begin(); next != entries.end();) {
            Entry& entry = *next++;
            if (predicate(entry.first, entry.second))
                Remove(entry.first);
        }
    }

    void Clear()
    {
        index.clear();
        entries.clear();
    }

    void Reserve(std::size_t count) { index.reserve(count); }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const Entry& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(size());
        for (const Entry& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    using Entries = std::list<Entry>;

    // A text key of the index: a view of its entry's own key. It is mutable so that a key that went into the index
    // as the caller's text, which saves hashing it twice, can be turned to its entry's equal copy.
    struct TextKey {
        TextKey(std::string_view text) : text(text) {}
        bool operator==(const TextKey& other) const { return text == other.text; }

        mutable std::string_view text;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const { return std::hash<std::string_view>()(key.text); }
    };
    static constexpr bool HasTextKeys = std::is_same_v<Key, std::string>;
    using Index = std::conditional_t<HasTextKeys, std::unordered_map<TextKey, typename Entries::iterator, TextKeyHash>,
                                     std::unordered_map<Key, typename Entries::iterator>>;

    // Gives a key just added to the index its entry, at the end, its value made of `valueArgs`. Whatever throws while
    // the entry is made, the value's own making included, takes the key out of the index again.
    template <typename... ValueArgs>
    Value& Fill(typename Index::iterator slot, const KeyView& key, ValueArgs&&... valueArgs)
    {
        try {
            slot->second = entries.emplace(entries.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                           std::forward_as_tuple(std::forward<ValueArgs>(valueArgs)...));
        } catch (...) {
            index.erase(slot);
            throw;
        }
        if constexpr (HasTextKeys)
            slot->first.text = slot->second->first;
        return slot->second->second;
    }

    template <typename Entries>
    void AddAll(const Entries& source)
    {
        for (const Entry& entry : source)
            Add(entry.first, entry.second);
    }

    Entries entries;
    // Text keys point into `entries`, whose nodes never move.
    Index index;
};

} // namespace Engine
