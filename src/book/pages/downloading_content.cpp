/*
 * Puts a backdrop, a spinner and a percentage over the stage and watches whether the download
 * still moves. Progress events keep the latest percentage, and a repeating check compares it with
 * the one it saw last. A standstill and a failure event both end in reportFailure, whose popup
 * leads back to the book screen.
 */
#include "book/pages/downloading_content.h"

#include "core/animation/multi_animated_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/lifetime/run_wide.h"
#include "engine/text/text_field.h"
#include "events/blocked_panel.h"
#include "events/game.h"
#include "events/loading.h"
#include "services/game.h"
#include "ui/popups/backdrop.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.6;
// From the middle of the stage.
constexpr double TITLE_Y = -100;
constexpr double SPINNER_Y = 0;
constexpr double PERCENTAGE_Y = 60;

// The latest cover made. Nothing here clears it, so active() relies on the handle giving null once
// the cover is destroyed.
RunWide<Handle<DownloadingContent>> s_active;

} // namespace

DownloadingContent::DownloadingContent() {
    *s_active = this;
    appBroadcast(events::BlockedPanel::HIDE);
    const Point middle = Constants::center();
    add<Backdrop>(BACKDROP_ALPHA);
    add<TextField>(500, Styles::darkLightYellow.size + 10, upperPhrase("downloading"), Styles::darkLightYellow)
        ->centeredAt(middle.x, middle.y + TITLE_Y);
    auto* spinner = add<CenterFrameReel>(Game::assetsMenu().getTextures("bookSpinner_"), Constants::FPS);
    spinner->setPosition(middle.x, middle.y + SPINNER_Y);
    defaultJuggler().add(spinner);
    m_percentage = add<TextField>(middle.x, Styles::bigYellow.size + 20, "0%", Styles::bigYellow)
                       ->centeredAt(middle.x, middle.y + PERCENTAGE_Y);

    addAppListener(events::LoadingManager::ON_PACKAGE_PROGRESS, &DownloadingContent::showProgress);
    // What the loader knows to have failed need not wait for the check to find it stalled.
    addAppListener(events::LoadingManager::ON_PACKAGE_FAILED, &DownloadingContent::reportFailure);
    delayCall(&DownloadingContent::checkDownloadBlocked, STALL_TIME);
}

bool DownloadingContent::active() {
    return s_active->get() != nullptr;
}

void DownloadingContent::showProgress(double ratio) {
    // The fraction is cut off, so 0.999 shows 99%. Movement within one percent is also invisible
    // to the stall check.
    m_atualValue = static_cast<int>(ratio * 100);
    m_percentage->setText(std::to_string(m_atualValue) + "%");
}

void DownloadingContent::checkDownloadBlocked() {
    // The exchange stores the new percentage and returns the previous one. With 12% at 30 s it
    // compares 0 with 12 and waits again; still 12% at 60 s counts as stalled. Both values start
    // at 0, so a download below 1% after the first wait is stalled too.
    if (std::exchange(m_checkValue, m_atualValue) == m_atualValue)
        reportFailure();
    else
        delayCall(&DownloadingContent::checkDownloadBlocked, STALL_TIME);
}

void DownloadingContent::reportFailure() {
    // Stall and failure can both occur, so each route shuts off the other before the popup is
    // asked for.
    killDelayCall(&DownloadingContent::checkDownloadBlocked);
    removeAppListener(events::LoadingManager::ON_PACKAGE_FAILED);
    appBroadcast(events::Game::ERROR_POPUP, phrase("downloadError"), &DownloadingContent::restartDownload);
}

void DownloadingContent::restartDownload() {
    Game::setState(Screens::book());
}
