#pragma once

#include "devserver/database.h"

#include <map>

namespace devserver {

// A social network in which everybody is everybody's friend, and whoever asks to be signed in is.
class Social {
public:
    using Parameters = std::multimap<std::string, std::string>;
    struct Reply {
        int status = 200;
        Json body;
    };

    explicit Social(Database& database) : m_database(database) {}

    // Everything but the sign-in needs a token.
    Reply handle(const std::string& method, const std::string& path, const Parameters& parameters,
                 const std::string& token);

    // Friends with scores, some who do not play, and from then on a gift and a request for each newcomer.
    void addMadeUpFriends();
    // As many more who do not play, each with long names.
    void addCrowd(int count);

private:
    Reply signIn(const Parameters& parameters);
    Json sendAppRequest(const std::string& sender, const Parameters& parameters);
    std::string addAccount(const std::string& login, const std::string& firstName, const std::string& lastName,
                           bool installed);
    void welcome(const std::string& id);

    Database& m_database;
    std::map<std::string, std::string> m_accountsByToken;
    std::vector<std::string> m_madeUpPlayers;
};

// A friendly face, always the same for one id, as a PNG.
std::string drawPortrait(const std::string& id, int width, int height);

// Hexadecimal digits that cannot be guessed.
std::string randomKey(int length);

} // namespace devserver
