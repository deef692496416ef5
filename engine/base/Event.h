#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Names one handler of one event. The default names none.
enum class Subscription : std::uint64_t {};

// Calls its handlers at once, in the order in which they subscribed. While it is raised, a handler may subscribe
// (from the next raising on), unsubscribe (at once) or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    Subscription Subscribe(Handler handler)
    {
        const auto id = static_cast<Subscription>(++lastId);
        if (handler)
            entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
        return id;
    }

    void Unsubscribe(Subscription id)
    {
        std::erase_if(entries, [id](const auto& entry) { return entry->id == id; });
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void Raise(Args... arguments) const
    {
        const std::vector<std::weak_ptr<Entry>> snapshot(entries.begin(), entries.end());
        for (const auto& subscribed : snapshot) {
            if (const auto entry = subscribed.lock())
                entry->handler(arguments...);
        }
    }

private:
    struct Entry {
        Subscription id;
        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
};

} // namespace Engine
