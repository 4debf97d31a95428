/*
 * Builds a black quad of the stage's size with the given opacity.
 */
#include "ui/popups/backdrop.h"

#include "services/constants.h"

Backdrop::Backdrop(double opacity) : Quad(Constants::GameWidth(), Constants::GameHeight(), BLACK) {
    alpha = opacity;
}
