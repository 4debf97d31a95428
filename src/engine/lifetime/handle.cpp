#include "engine/lifetime/handle.h"

#include "platform/log.h"

#include <string>
#include <vector>

namespace {

// Slot 0 belongs to no object. Its stamp is behind that of a default Life, which so reads as long gone.
uint32_t s_noObject = 0;

struct Slots {
    std::vector<uint32_t> stamps{0};
    std::vector<uint32_t> free;
};

// Never freed, since static objects may still end their lives while the program exits.
Slots& slots() {
    static Slots* const s_slots = new Slots;
    return *s_slots;
}

} // namespace

uint32_t* Life::s_stamps = &s_noObject;

Life Life::begin() {
    Slots& all = slots();
    Life life;
    if (all.free.empty()) {
        life.m_slot = static_cast<uint32_t>(all.stamps.size());
        all.stamps.push_back(0);
        s_stamps = all.stamps.data();
    } else {
        life.m_slot = all.free.back();
        all.free.pop_back();
    }
    life.m_stamp = s_stamps[life.m_slot];
    return life;
}

void Life::end() const {
    s_stamps[m_slot] = m_stamp + 1;
}

void Life::forget() const {
    s_stamps[m_slot] = m_stamp + 2;
    slots().free.push_back(m_slot);
}

void failOnEmptyHandle(const char* where) {
    platform::fatal(std::string("an empty handle was used in ") + where);
}
