#pragma once

#include "engine/lifetime/handle.h"

#include <cstddef>
#include <functional>
#include <utility>

using Callback = std::function<void()>;

// The base of everything that has a life: display objects, managers, tweens, timers, requests.
//
// Every object has an owner and ends with it. The first owner is whoever made it; a display object then passes to
// each parent it is given, unless somebody keeps it. An Object may also be a plain member or local variable, and then
// ends with its scope: a bare one serves as an owner for things that should end together.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Makes an object that ends with this one at the latest.
    template <class T, class... Args>
    T* make(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);
        adoptNew(*object);
        return object;
    }

    // Owns the object for good. A parent then only borrows it, and lets go of it when that parent is destroyed.
    template <class T>
    T* keep(T* object) {
        adoptForGood(*object);
        return object;
    }

    // Ends the object at once, with all it owns and all that is registered in its name. It may be called again, and
    // from the object's own callbacks: the memory stays until the end of the frame.
    void destroy();
    // True from the moment destroy() is entered.
    bool destroyed() const { return m_destroyed; }
    Life life() const { return m_life; }

    // Frees what was destroyed. Only safe between frames.
    static void collectDestroyed();
    // How many objects are in memory, for finding leaks.
    static size_t population();

protected:
    // Last words, spoken once while the object still works. Listeners, tweens, calls and children need no mention.
    // A C++ destructor runs much later and must touch no other object.
    virtual void onDestroy() {}

    // Becomes the object's owner, unless somebody keeps it.
    void adopt(Object& object);
    bool owns(const Object& object) const { return object.m_owner == this; }
    void destroyOwned();

private:
    friend class DisplayObject;
    friend class DisplayObjectContainer;

    // Lets the display list take the object out of its links.
    virtual void unlink() {}

    void adoptNew(Object& object);
    void adoptForGood(Object& object);
    void leaveOwner();

    Life m_life;
    Object* m_owner = nullptr;
    Object* m_firstOwned = nullptr;
    Object* m_lastOwned = nullptr;
    Object* m_previous = nullptr;
    Object* m_next = nullptr;
    bool m_destroyed = false;
    bool m_kept = false;
    bool m_made = false;
};

// Wraps a function so that it does nothing once its owner is gone: for callbacks handed to something longer-lived.
template <class F>
auto whileAlive(const Object& owner, F function) {
    return [life = owner.life(), function = std::move(function)](auto&&... args) {
        if (life.alive())
            function(std::forward<decltype(args)>(args)...);
    };
}
