#pragma once

#include <string>

// Where the game's servers are. The hosts are settings; a request to one that is not set fails without being sent.
namespace Constants {

enum ServerLink { PRODUCTION = 0, STAGE1 = 1, STAGE2 = 2, DEVELOPMENT = 3 };

inline constexpr ServerLink SERVER_LINK = PRODUCTION;

// The asset packages. Like the other folders here, it ends in "/".
std::string BASE_URL(ServerLink link = SERVER_LINK);
std::string FACEBOOK_APP_KEY(ServerLink link = SERVER_LINK);
// The root of the content server: updated XML files and hint pictures.
std::string NEAT_URL();
// The update service.
std::string BASE_API_URL();
// The root of the pictures in social posts.
std::string PRODUCTS_DOMAIN();

} // namespace Constants
