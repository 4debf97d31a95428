#pragma once

#include "engine/lifetime/object.h"

#include <memory>
#include <type_traits>
#include <vector>

// A notice from one object to those who subscribed to it directly, such as "my animation is complete".
// A subscription ends with its owner.
template <class... Args>
class Signal {
public:
    // The function takes the signal's arguments, or none.
    template <class F>
    void connect(const Object* owner, F function) {
        disconnect(nullptr);
        auto slot = std::make_shared<Slot>();
        slot->owner = owner->life();
        if constexpr (std::is_invocable_v<F&, Args...>)
            slot->function = std::move(function);
        else
            slot->function = [function = std::move(function)](Args...) mutable { function(); };
        m_slots.push_back(std::move(slot));
    }

    // Ends all of the owner's subscriptions.
    void disconnect(const Object* owner) {
        for (const auto& slot : m_slots)
            if (owner && slot->owner == owner->life())
                slot->owner = {};
        std::erase_if(m_slots, [](const auto& slot) { return !slot->owner.alive(); });
    }

    bool connected() const {
        for (const auto& slot : m_slots)
            if (slot->owner.alive())
                return true;
        return false;
    }

    void emit(Args... args) const {
        // A copy, since subscribers come and go during the call.
        for (const auto& slot : std::vector(m_slots))
            if (slot->owner.alive())
                slot->function(args...);
    }

private:
    struct Slot {
        Life owner;
        std::function<void(Args...)> function;
    };
    std::vector<std::shared_ptr<Slot>> m_slots;
};
