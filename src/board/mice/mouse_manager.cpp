/*
 * Makes one mouse for each model and seats it on a random cell, which two mice may share.
 */
#include "board/mice/mouse_manager.h"

#include "board/mice/mouse_character.h"
#include "engine/random.h"
#include "services/board_geometry.h"

MouseManager::MouseManager(SpriteContainer* container, std::span<const MouseModel> mice) : Manager(container) {
    for (const MouseModel& model : mice) {
        auto* mouse = make<MouseCharacter>(*container, model);
        // Into the container first, since seating may move the mouse on to a gem.
        container->addChildAt(mouse, 0);
        mouse->setPositionDirect({randomIndex(BoardGeometry::TABLE_SIZE), randomIndex(BoardGeometry::TABLE_SIZE)});
    }
}
