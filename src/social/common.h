#pragma once

#include "engine/display/sprite.h"

#include <string>

class Image;

// Odds and ends that several of the social screens are made of.
namespace social {

// A picture of the menu store, with its middle at a point.
Image* addMenuPicture(Sprite& parent, std::string_view texture, Point center = {});
void addCloseButton(Sprite& parent, Point center, Callback onClose);
// `screen` is what the analytics are told that the player connected from.
void addConnectButton(Sprite& parent, Point center, Point size, const char* screen);

// The first word, in capitals.
std::string shortName(const std::string& name);
// Empty unless that is a friend who plays.
std::string firstNameOf(const std::string& friendId);

} // namespace social
