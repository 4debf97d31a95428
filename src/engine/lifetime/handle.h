#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

// Names one object's life, and can be asked about it for ever. The default names nothing.
class Life {
public:
    bool alive() const { return s_stamps[m_slot] == m_stamp; }
    // Destroyed or not, the object's memory is still there. It stays until the end of the frame.
    bool inMemory() const { return s_stamps[m_slot] - m_stamp <= 1; }

    uint64_t id() const { return uint64_t{m_slot} << 32 | m_stamp; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;

    static Life begin();
    void end() const;
    void forget() const;

    // One stamp a slot. It goes up by one when the slot's object is destroyed, and again when its memory goes.
    static uint32_t* s_stamps;
    uint32_t m_slot = 0;
    uint32_t m_stamp = 2;
};

[[noreturn]] void failOnEmptyHandle(const char* where);

// A reference that does not own. It reads as null once its object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : m_object(object), m_life(object ? object->life() : Life{}) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return m_life.alive() ? m_object : nullptr; }
    operator T*() const { return get(); }

    // A callee may have destroyed the object a line ago. Using it is harmless for the rest of that frame.
    T* operator->() const {
        if (!m_life.inMemory())
            failOnEmptyHandle(__PRETTY_FUNCTION__);
        return m_object;
    }

    // Destroys the object, if there is one.
    void destroy() const {
        if (T* object = get())
            object->destroy();
    }

private:
    T* m_object = nullptr;
    Life m_life;
};
