/*
 * Runs the registrations of the screens, the powerup kinds and the five books; Main calls it
 * before the root starts, so names are known before the start-up can ask for them.
 */
#include "app/registries.h"

#include "book/book_states.h"
#include "border/powerup.h"
#include "menu/main_menu_state.h"
#include "stories/dracula/dracula.h"
#include "stories/jungle_book/jungle_book.h"
#include "stories/oz/oz.h"
#include "stories/pan/pan.h"
#include "stories/wonderland/wonderland.h"

void fillRegistries() {
    registerBookScreens();
    MainMenuState::registerScreen();
    Powerup::registerKinds();

    wonderland::registerBook();
    oz::registerBook();
    jungle_book::registerBook();
    pan::registerBook();
    dracula::registerBook();
}
