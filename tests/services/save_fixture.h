/*
 * Sets up a small game on disk for the save tests: shipped files in a temporary content folder, a
 * configuration, a dictionary and a save manager. SetUp has the config, the XmlManager and the
 * words in place before it calls restart, because the save manager reads the levels as it starts.
 * Tests change stored or shipped files, call restart to have them read, and compare what the
 * manager holds in memory with what onDisk parses from the save.
 */
#pragma once

#include "engine/xml/xml_mapper.h"
#include "models/level/level_definitions.h"
#include "platform/files.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/save/save_manager.h"
#include "services/xml_manager.h"
#include "support/engine_test.h"

#include <fmt/core.h>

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
        for (int number = 1; number <= 3; ++number) {
            LevelDefinitions shipped = playableLevel(10 * number);
            // The chapter's last level is refused without a BonusConfig.
            if (number == 3)
                shipped.bonusConfig.emplace();
            ship(fmt::format("package_external_xmls/ChapterOz1{}.xml", number), writeXml(shipped));
        }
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
        // On the first call, from SetUp, the handle is still empty.
        run.destroy();
        run = owner.make<Object>();
        // Cleared before the new manager is made, so that a player found after it can only be one
        // that the manager took from the save.
        Game::services().currentPlayer = nullptr;
        Game::services().saveManager = run->make<SaveManager>(nullptr);
        if (const SavePlayer* player = Game::services().currentPlayer)
            saves().setSaveProgress(player->data);
    }

    // Setting the progress is part of logging in: before that saveProgress() can be null, and
    // progress() dereferences it unchecked.
    void logIn(const std::string& id = SavePlayer::GUEST_ID, const std::string& type = SavePlayer::TYPE_GUEST) {
        saves().addPlayer(id, "Ann", type, "");
        saves().setSaveProgress(Game::currentPlayer().data);
    }

public:
    // One that the game can play: the game ships every level of its shelf.
    static LevelDefinitions playableLevel(int moves) {
        // Meets the rules by which a level file is accepted: moves above 0, a main objective of a
        // kind that is counted, gems to draw, and slots in both spaces. Its objectives are worth 1
        // + 3 = 4 stars.
        LevelDefinitions level;
        level.chapterLevel.moves = moves;
        level.chapterLevel.objectiveList.elements = {
            {.id = "a", .stars = 1, .type = "ObjectiveManager_score", .mainObjective = true},
            {.id = "b", .stars = 3, .type = "ObjectiveManager_gem_red"}};
        level.chapterLevel.spawnOdds.gems = {{"red", 10}, {"blue", 10}};
        level.spacePoints.borderSpace.slot.resize(2);
        level.spacePoints.gardenSpace.slot.resize(1);
        return level;
    }

protected:
    // Like ship, this opens Files with the content folder's app directory as its storage root, so
    // that a path made by inStorage lands among the shipped files.
    void unship(const std::string& path) {
        ASSERT_TRUE(platform::Files("", contentFolder.name() + "/app", "").remove(platform::inStorage(path)));
    }

    void ship(const std::string& path, const std::string& text) {
        ASSERT_TRUE(platform::Files("", contentFolder.name() + "/app", "").write(platform::inStorage(path), text));
    }

    SaveManager& saves() { return Game::saveManager(); }
    SaveProgress& progress() { return *saves().saveProgress(); }
    SavePlayers onDisk() { return readXml<SavePlayers>(XmlDocument(machine.files().read(SAVE).value(), "save")); }
    // The progress is an XML text of its own inside the player's data, hence the second parse. The
    // save must hold a guest.
    int coinsOnDisk() { return readXml<SaveProgress>(XmlDocument(onDisk().getGuest()->data, "progress")).coins; }

    QVRConfig config;
    Handle<Object> run;
};
