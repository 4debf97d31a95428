/*
 * Reads data that ships with the game through the game's own readers and pins known values. The
 * first test registers an XmlManager and the config before it builds a SaveManager, which maps
 * running numbers to levels. The second reads prices and version, then reads them again with
 * damaged copies in storage.
 */
#include "models/books.h"
#include "models/config/public_config.h"
#include "models/update_xml.h"
#include "platform/files.h"
#include "services/external_xml.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/xml_manager.h"
#include "support/engine_test.h"

using namespace testing;

using ShippedData = EngineTest;

TEST_F(ShippedData, TheShelfHoldsFourBooksAndCanTakeTheFifth) {
    Game::services().xmlManager = owner.make<XmlManager>(nullptr);
    QVRConfig config = readXml<QVRConfig>(Game::xmlManager().getXml("config"));
    Game::services().config = &config;

    const SaveManager* four = owner.make<SaveManager>(nullptr);
    EXPECT_THAT(*four->getChapterIdAndLevel(6), FieldsAre("ChapterWonderland21", books::BOOK_WONDERLAND, _, 1));
    EXPECT_EQ(four->getChapterIdAndLevel(144)->id, "ChapterPan68");
    // Numbers start at 1 and four books end at 144, so the numbers just outside that range give
    // null.
    EXPECT_EQ(four->getChapterIdAndLevel(145), nullptr);
    EXPECT_EQ(four->getChapterIdAndLevel(0), nullptr);

    // The services point at this same config, and a SaveManager built after the change finds the
    // fifth book's levels.
    config.products.addMissingBooks();
    EXPECT_EQ(owner.make<SaveManager>(nullptr)->getChapterIdAndLevel(181)->id, "ChapterJungleBook68");
}

TEST_F(ShippedData, PricesAndVersionCanBeReadEvenWhenAnUpdateBrokeThem) {
    const auto shippedPrices = [] {
        EXPECT_EQ(readExternalXml<PublicConfig>("VedEr").value().coinsPricing.getPowerupPrice("powerup_linecrasher"),
                  1000);
        EXPECT_EQ(readExternalXml<UpdateXML>("version").value().version, 4);
    };
    shippedPrices();
    for (const char* broken : {R"(<VedEr><CoPc><CoPcI k="6" v=)", "<upx v=\"4\""}) {
        const std::string name = broken[1] == 'V' ? "VedEr" : "version";
        ASSERT_TRUE(machine.files().write(platform::inStorage("package_external_xmls/" + name + ".xml"), broken));
        shippedPrices();
        // The fallback is not silent: the error names the damaged file and its line.
        EXPECT_THAT(takeErrors(), Contains(HasSubstr(name + ".xml:1: "))) << broken;
    }
}
