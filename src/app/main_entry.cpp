/*
 * Chooses phone or tablet from the screen's diagonal, opens a stage of the matching size, then
 * fills the registries and starts the root.
 */
#include "app/main_entry.h"

#include "app/game_root.h"
#include "app/registries.h"
#include "models/gem_ids.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

constexpr double SMALLEST_TABLET_INCHES = 6;

Runtime openStage() {
    // The mode must be set before the stage's size is read below. A diagonal of exactly 6 inches
    // counts as a tablet.
    if (deviceKindOf(platform::current().device()) == Constants::PHONE)
        Constants::setToIPhone();
    else
        Constants::setToTablet();
    return {Constants::GameWidth(), Constants::GameHeight()};
}

} // namespace

Constants::Device deviceKindOf(const platform::Device& device) {
    return device.diagonalInches() < SMALLEST_TABLET_INCHES ? Constants::PHONE : Constants::TABLET;
}

Main::Main() : m_runtime(openStage()), m_root(m_runtime.stage().add<GameRoot>()) {
    fillRegistries();
    m_root->start();
    GemIds::setupGemIds();
}
