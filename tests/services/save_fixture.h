#pragma once

#include "engine/xml/xml_mapper.h"
#include "models/level/level_definitions.h"
#include "platform/files.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/save/save_manager.h"
#include "services/xml_manager.h"
#include "support/engine_test.h"

// Comes first among SaveTest's bases, since the machine is made from it.
struct TemporaryContent {
    platform::TemporaryFolder contentFolder;
};

// A game of one book, whose chapter "ChapterOz1" has three levels, with its save manager started on an empty storage.
class SaveTest : private TemporaryContent, public EngineTest {
protected:
    static inline const platform::Path SAVE = platform::inStorage("qvr_savedata/qvr_savedata.xml");

    SaveTest() : EngineTest({.contentFolder = contentFolder.name()}) {}

    void SetUp() override {
        EngineTest::SetUp();
        ship("embedded/tablet/oz_definitions.xml", R"(<BookDefinitions id="oz"><ChapterList>
             <ChapterItem id="ChapterOz1" levels="3"/></ChapterList></BookDefinitions>)");
        config.products.elements = {{.id = "oz", .assetPackage = "oz", .lockedChapters = "0,1,1,1,1,1"}};
        config.playerConfig.levelStarProgressArray = {3, 4};
        Game::services().config = &config;
        Game::services().xmlManager = owner.make<XmlManager>(nullptr);

        const XmlDocument words(R"(<LanguageDictionary sourceKey="en"><Entry key="guestName" phrase="Gast"/>
            <Entry key="localNotification" phrase="text"/><Entry key="localNotificationTitle" phrase="title"/>
            </LanguageDictionary>)",
                                "words");
        LanguageManager::instance().addLanguage(&words, true);
        restart();
    }

    // Ends the run with no chance to save, and starts the next as the menu would.
    void restart() {
        run.destroy();
        run = owner.make<Object>();
        Game::services().currentPlayer = nullptr;
        Game::services().saveManager = run->make<SaveManager>(nullptr);
        if (const SavePlayer* player = Game::services().currentPlayer)
            saves().setSaveProgress(player->data);
    }

    void logIn(const std::string& id = SavePlayer::GUEST_ID, const std::string& type = SavePlayer::TYPE_GUEST) {
        saves().addPlayer(id, "Ann", type, "");
        saves().setSaveProgress(Game::currentPlayer().data);
    }

    void ship(const std::string& path, const std::string& text) {
        ASSERT_TRUE(platform::Files("", contentFolder.name() + "/app", "").write(platform::inStorage(path), text));
    }

    SaveManager& saves() { return Game::saveManager(); }
    SaveProgress& progress() { return *saves().saveProgress(); }
    SavePlayers onDisk() { return readXml<SavePlayers>(XmlDocument(machine.files().read(SAVE).value(), "save")); }
    int coinsOnDisk() { return readXml<SaveProgress>(XmlDocument(onDisk().getGuest()->data, "progress")).coins; }

    QVRConfig config;
    Handle<Object> run;
};
