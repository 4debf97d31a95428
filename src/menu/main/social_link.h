#pragma once

// All that the main menu has to do with the social network.
namespace social_link {

// Whether this kind of device has connect and log-out buttons.
bool isOffered();
bool isConnected();

// FACEBOOK_CONNECTED follows if it succeeds. Offline it says so, and then returns to the login panel.
void signIn();
void signOut();
void refreshFriends();

} // namespace social_link
