/*
 * Maps the slots of the two rings around a board, puts each ring in id order once read, and gives
 * bounds-checked access to a slot's arguments.
 */
#include "models/level/space_points.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"

#include <algorithm>

std::string Slot::arg(size_t index) const {
    return index < argsArray.size() ? argsArray[index] : std::string{};
}

int Slot::intArg(size_t index) const {
    return strings::toInt(arg(index));
}

bool Slot::isHop() const {
    return std::ranges::count(argsArray, "hop") > 0;
}

void Slot::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("type", type);
    xml.attribute("score", score);
    xml.attribute("x", x);
    xml.attribute("y", y);
    xml.attribute("x2", x2);
    xml.attribute("y2", y2);
    xml.attribute("args", argsArray);
    // Restores the default of one empty argument, so a slot that was read has a first element.
    if (xml.reading() && argsArray.empty())
        argsArray = {""};
}

void SlotRing::mapXml(XmlMapper& xml) {
    xml.list("Slot", slot);
    // Stable, so slots that share an id stay in file order.
    if (xml.reading())
        std::ranges::stable_sort(slot, {}, &Slot::id);
}

// Overwrites the tablet positions, which only another read brings back. A second call changes
// nothing.
void SpacePoints::usePhonePositions() {
    for (SlotRing* ring : {&borderSpace, &gardenSpace}) {
        for (Slot& slot : ring->slot) {
            slot.x = slot.x2;
            slot.y = slot.y2;
        }
    }
}

void SpacePoints::mapXml(XmlMapper& xml) {
    xml.child("BorderSpace", borderSpace);
    xml.child("GardenSpace", gardenSpace);
}
