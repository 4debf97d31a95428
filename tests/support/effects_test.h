/*
 * Builds on the simulated machine enough services for effects to run without a game: the
 * constructor fills the shared Game services, then ties the level clock to the runtime's frames
 * and puts pushed overlays on the stage. Tests then move time with step() or wait(). What is made
 * here belongs to owner, which TearDown destroys before it counts the objects left.
 */
#pragma once

#include "engine/assets/asset_manager.h"
#include "events/chapter_state.h"
#include "platform/files.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/engine_test.h"

// What an effect needs around it: the baked common assets, English, sound, a running level clock and an overlay.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        Game::Services& services = Game::services();
        services.assets = load({"package_common/audio", "package_common/language", "package_common/particles",
                                "package_common/textures/common", "package_common/textures/1x"});
        services.assetsMenu = load({"package_menu/textures/common"});
        services.assetsInGame = load({"package_common_ingame/particles", "package_common_ingame/textures/common",
                                      "package_common_ingame/textures/1x"});
        services.soundManager = owner.make<QVRSoundManager>(Game::assets());
        LanguageManager::instance().addLanguage(Game::assets().getXml("language_en"), true);

        // Each frame signal moves the level's juggler by a fixed FRAME_TIME, however long the
        // frame really took.
        runtime().frame.connect(&owner, [] { Level::juggler().advanceTime(FRAME_TIME); });
        Broadcaster::addAppListener(events::ChapterState::PUSH_OVER, &owner,
                                    [this](DisplayObject* effect) { stage.addChild(effect); });
    }

private:
    AssetManager* load(std::initializer_list<const char*> folders) {
        auto* store = owner.make<AssetManager>();
        for (const char* folder : folders)
            store->enqueue(platform::inApplication(folder));
        store->loadQueueNow();
        return store;
    }
};
