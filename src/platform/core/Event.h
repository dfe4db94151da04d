#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quillane {

using Subscription = std::uint64_t;

// A list of handlers called in subscription order. The list is copied on write, so a handler may
// subscribe or unsubscribe itself or others during a dispatch: an unsubscribed handler is not called
// again, even later in the same dispatch; a handler subscribed during a dispatch waits for the next.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto next = std::make_shared<Slots>(*_slots);
        const Subscription token = ++_lastToken;
        next->push_back(std::make_shared<Slot>(Slot{token, std::move(handler), true}));
        _slots = std::move(next);
        return token;
    }

    // Returns false when the token is unknown (already removed, or never given by this event).
    bool Unsubscribe(Subscription token) {
        auto next = std::make_shared<Slots>();
        next->reserve(_slots->size());
        bool found = false;
        for (const auto& slot : *_slots) {
            if (slot->token == token) {
                slot->active = false;
                found = true;
            } else {
                next->push_back(slot);
            }
        }
        if (found) _slots = std::move(next);
        return found;
    }

    void Clear() {
        for (const auto& slot : *_slots)
            slot->active = false;
        _slots = std::make_shared<Slots>();
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const Slots> snapshot = _slots;
        for (const auto& slot : *snapshot) {
            if (slot->active) slot->handler(args...);
        }
    }

    std::size_t size() const { return _slots->size(); }
    bool empty() const { return _slots->empty(); }

private:
    struct Slot {
        Subscription token;
        Handler handler;
        bool active;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> _slots = std::make_shared<Slots>();
    Subscription _lastToken = 0;
};

} // namespace Quillane
