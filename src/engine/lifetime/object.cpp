/*
 * Keeps the tree of owners by which objects end together, and frees their memory later. Each
 * owner's list is threaded through the objects themselves, so joining and leaving need no search.
 * destroy() ends an object with what it owns and buries it if make() made it; collectDestroyed()
 * then deletes the buried.
 */
#include "engine/lifetime/object.h"

#include <vector>

namespace {

size_t s_population = 0;

// Never freed, since static objects may still destroy others while the program exits.
std::vector<Object*>& graveyard() {
    static auto* const s_graveyard = new std::vector<Object*>;
    return *s_graveyard;
}

} // namespace

Object::Object() : m_life(Life::begin()) {
    ++s_population;
}

Object::~Object() {
    m_destroyed = true;
    leaveOwner();
    m_life.end();
    destroyOwned();
    m_life.forget();
    --s_population;
}

void Object::destroy() {
    if (std::exchange(m_destroyed, true))
        return;
    leaveOwner();
    onDestroy();
    // Handles still find the object during onDestroy(), and read as null from here on.
    m_life.end();
    unlink();
    destroyOwned();
    if (m_made)
        graveyard().push_back(this);
}

void Object::collectDestroyed() {
    // Destructors may bury more objects, so each round deletes a list taken out of the graveyard,
    // until none is left.
    while (!graveyard().empty())
        for (const Object* object : std::exchange(graveyard(), {}))
            delete object;
}

size_t Object::population() {
    return s_population;
}

void Object::adopt(Object& object) {
    if (object.m_kept || object.m_destroyed || owns(object))
        return;
    // An owner whose life is over has no later end to pass on, so the newcomer ends now.
    if (!m_life.alive()) {
        object.destroy();
        return;
    }
    object.leaveOwner();
    object.m_owner = this;
    object.m_previous = std::exchange(m_lastOwned, &object);
    (object.m_previous ? object.m_previous->m_next : m_firstOwned) = &object;
}

void Object::adoptNew(Object& object) {
    object.m_made = true;
    // Its constructor destroyed it before m_made was set, so destroy() did not bury it.
    if (object.m_destroyed)
        graveyard().push_back(&object);
    else if (!object.m_owner) // Its constructor may already have given it a parent.
        adopt(object);
}

void Object::adoptForGood(Object& object) {
    object.m_kept = false;
    adopt(object);
    object.m_kept = true;
}

void Object::leaveOwner() {
    if (!m_owner)
        return;
    (m_previous ? m_previous->m_next : m_owner->m_firstOwned) = m_next;
    (m_next ? m_next->m_previous : m_owner->m_lastOwned) = m_previous;
    m_owner = m_previous = m_next = nullptr;
}

void Object::destroyOwned() {
    // destroy() takes the object out of the list, which brings the next one to the front.
    while (m_firstOwned)
        m_firstOwned->destroy();
}
