#pragma once

#include "engine/display/sprite.h"
#include "engine/text/text_field_style.h"

// The frame of the options and of the coin popups, with its top left corner at the parent's origin.
void addWindow(Sprite& parent, double width, double height);

// How these windows write.
TextFieldStyle shadowed(double size, Color color = WHITE);
