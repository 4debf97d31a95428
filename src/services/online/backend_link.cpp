/*
 * A call is posted as JSON, and its answer is sorted into too long, failed, unreadable or
 * accepted. Only a failed one is repeated, through a delayed call that comes back to send with a
 * higher count or runs the call's own retry. When the link gives up, it logs the reason and, if
 * the connection popup is showing, replaces that with an error.
 */
#include "services/online/backend_link.h"

#include "core/events/broadcaster.h"
#include "engine/animation/juggler.h"
#include "engine/http_call.h"
#include "events/connecting_facebook_popup.h"
#include "events/facebook_manager.h"
#include "events/game.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/online/parse_manager.h"

#include <fmt/core.h>

void BackendLink::send(Object& owner, const Call& call, int theTryCount) {
    if (Game::internetStatus() == Constants::INTERNET_OFF)
        return;
    std::string body = call.body();
    if (body.empty())
        return;

    // The application id and the REST key (`APPLICATION_ID`, `REST_API`) are settings, not built into the game.
    const platform::Settings& settings = platform::current().settings();
    const HttpRequest request{.url = settings.backendHost + "/1/functions/" + call.function,
                              .method = "POST",
                              .headers = {{"X-Parse-Application-Id", settings.backendApplicationId},
                                          {"X-Parse-REST-API-Key", settings.backendRestKey},
                                          {"Content-Type", "application/json"}},
                              .body = std::move(body),
                              .maxBodyBytes = LONGEST_ANSWER};
    // The request belongs to the owner, and the callback keeps its own copy of the call for a
    // later retry, since the caller's may be gone by then.
    owner.make<HttpCall>(request, [this, &owner, call, theTryCount](const HttpResponse& response) {
        if (response.tooLong) {
            // The backend answered; the same question would only be answered as long again.
            if (call.onFailure)
                call.onFailure();
            platform::logInfo(fmt::format("the backend's answer to {} is longer than {} bytes, and is not used",
                                          call.function, LONGEST_ANSWER));
            onIOError("serverAnswerUnusable");
        } else if (!response.ok())
            fail(owner, call, theTryCount, response.status);
        else if (call.onReply && !call.onReply(response.body))
            giveUpOnUnreadable(call);
    });
}

// Reached when onReply rejects a success answer; onFailure is not called on this path.
void BackendLink::giveUpOnUnreadable(const Call& call) {
    platform::logInfo("the backend's answer to " + call.function + " could not be read");
    onIOError("serverReplyUnreadable");
}

void BackendLink::onIOError(const char* phrase) {
    if (!ParseManager::showingConectionPopup())
        return;
    // So that nothing that comes later signs the player in behind the error.
    appBroadcast(events::FacebookManager::MARK_NOT_CONNECTED);
    // The broadcast above makes VuzuFacebookManager destroy the connection object it hands out for
    // its calls.
    appBroadcast(events::ConnectingFacebookPopup::CLOSE);
    appBroadcast(events::Game::ERROR_POPUP, LanguageManager::instance().getPhrase(phrase), Game::gotoToLogin);
}

void BackendLink::fail(Object& owner, const Call& call, int theTryCount, int status) {
    if (call.onFailure)
        call.onFailure();
    // Counts start at 0, so with RETRY_MAX at 3 the failures numbered 0 to 3 each plan another
    // attempt, and the one numbered 4 gives up.
    if (theTryCount > RETRY_MAX) {
        if (status == 0) {
            platform::logInfo("the backend did not answer " + call.function);
            onIOError("connection_error");
        } else {
            platform::logInfo(fmt::format("the backend answered {} with {}", call.function, status));
            onIOError("serverAnswerUnusable");
        }
        return;
    }

    Handle<Object>& waiting = m_retries[call.function];
    // At most one retry waits for each function name, whoever the owner is: the one still waiting
    // is cancelled before the new one takes its place.
    waiting.destroy();
    waiting = defaultJuggler().delayCall(&owner, RETRY_WAIT, [this, &owner, call, next = theTryCount + 1] {
        call.retry ? call.retry(next) : send(owner, call, next);
    });
}
