#include "engine/xml/xml_mapper.h"
#include "models/config/qvr_config.h"
#include "models/powerups.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/engine_test.h"

#include <set>

using namespace testing;

namespace {

XmlDocument readBaked(const platform::Path& file) {
    return {platform::current().files().read(file).value(), file.relative};
}

// Every key of the baked dictionary. The bake refuses a phrase that lacks one of its translations.
std::set<std::string> phraseKeys() {
    const XmlDocument dictionary = readBaked(platform::inApplication("package_common/language/en/language_en.xml"));
    std::set<std::string> keys;
    for (const XmlElement& entry : dictionary.root().children("Entry"))
        keys.insert(entry.text("key"));
    return keys;
}

// All that a player can gather: the stars of every objective of every level.
int allStars() {
    int stars = 0;
    for (const platform::Path& file :
         platform::current().files().listTree(platform::inApplication("package_external_xmls"))) {
        const XmlDocument levels = readBaked(file);
        for (const XmlElement& level : levels.root().children("ChapterLevel"))
            for (const XmlElement& objective : level.child("ObjectiveList").children("ObjectiveItem"))
                stars += objective.integer("stars");
    }
    return stars;
}

using PhraseNamesTest = EngineTest;

} // namespace

// The rank's title is "levelTitle" and its number, which only a player with many stars ever sees.
TEST_F(PhraseNamesTest, EveryRankWithinReachHasItsTitle) {
    const std::set<std::string> keys = phraseKeys();
    const int stars = allStars();
    ASSERT_GT(stars, 0);
    for (const char* device : {"tablet", "phone"}) {
        const QVRConfig config =
            readXml<QVRConfig>(readBaked(platform::inApplication(std::string("embedded/") + device + "/config.xml")));
        const int highest = config.playerConfig.rankFor(stars).level;
        for (int rank = 1; rank <= highest; ++rank)
            EXPECT_THAT(keys, Contains("levelTitle" + std::to_string(rank))) << device;
    }
}

// Their names and descriptions are looked up by the power-up's id.
TEST_F(PhraseNamesTest, EveryPowerupHasItsTitleAndDescription) {
    const std::set<std::string> keys = phraseKeys();
    std::vector<std::string> powerups(std::begin(Powerups::SPECIAL_GEMS), std::end(Powerups::SPECIAL_GEMS));
    powerups.insert(powerups.end(), {Powerups::POWERUP_IG_A, Powerups::POWERUP_IG_B});
    for (const std::string& id : powerups) {
        EXPECT_THAT(keys, Contains(id + "Title"));
        EXPECT_THAT(keys, Contains(id + "Description"));
    }
}
