#pragma once

#include "devserver/server.h"
#include "models/save/save_players.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "support/game_test.h"

#include <map>

// One of the server's routes, which a test puts out of order; the name is that of the test.
struct Route {
    friend void PrintTo(const Route& route, std::ostream* out) { *out << route.path; }

    const char* name;
    const char* path;
};

// The whole game against a stand-in server of its own. Devices take turns, each with its own storage folder.
class OnlineTest : public GameTest {
protected:
    explicit OnlineTest(bool madeUpFriends = false)
        : OnlineTest(devserver::Server::Options{.madeUpFriends = madeUpFriends}) {}
    explicit OnlineTest(const devserver::Server::Options& world) : server(world), serverSettings(server.settings()) {}

    // Closes the game that runs, and starts the one on this device, where the social network knows this account.
    playtest::Session& startOn(const std::string& device, const std::string& account) {
        options.storageFolder = storageOf(device);
        return start([&](platform::Platform& machine) {
            machine.settings().read(serverSettings);
            machine.settings().socialAccount = account;
        });
    }

    // From the login panel, or by itself on a device that remembers the player.
    playtest::Session& signInOn(const std::string& device, const std::string& account) {
        playtest::Session& session = startOn(device, account);
        if (!Game::services().currentPlayer || Game::currentPlayer().type != SavePlayer::TYPE_FACEBOOK)
            tapConnect();
        session.waitUntil("the sign-in", [] { return Game::facebookManager().connected(); });
        return session;
    }

    void tapConnect() {
        // Both panels take touches only once they have come in.
        game->waitForText("connect");
        game->wait(1);
        game->tapText("connect");
    }

    // Until every request has been answered.
    void settle() {
        game->waitUntil("the server", [this] { return !game->machine().http().busy(); });
    }

    // Made on first use. A test that forks makes them first, so that each is removed once.
    const std::string& storageOf(const std::string& device) { return m_devices[device].name(); }

    devserver::Server server;
    // Those of this server, unless the test plays its part against another's.
    std::string serverSettings;

private:
    std::map<std::string, platform::TemporaryFolder> m_devices;
};
