/*
 * Builds small valid and deliberately odd inputs with the game's own writers and by hand, and
 * stores them in one folder for each kind. A single sample progress feeds both the save seeds and
 * the first backend reply. The atlas seed passes through a temporary picture file in the current
 * folder, so that folder must be writable.
 */
#include "engine/xml/xml_mapper.h"
#include "models/books.h"
#include "models/update_xml.h"
#include "platform/image_codec.h"
#include "platform/settings.h"
#include "services/online/player_sync.h"
#include "services/save/simple_crypt.h"

#include <filesystem>
#include <fstream>

namespace {

// The number is raised before use, so files start at seed1 and a second run overwrites the same
// names. Each seed is written by its length, which lets the atlas keep its NUL.
void write(const std::filesystem::path& folder, const std::vector<std::string>& seeds) {
    std::filesystem::create_directories(folder);
    for (size_t number = 0; const std::string& seed : seeds)
        std::ofstream(folder / ("seed" + std::to_string(++number))) << seed;
}

// The level ChapterOz11 and its objective a1 are the ones that the backend target sets up, so the
// two agree on ids.
SaveProgress someProgress() {
    SaveProgress progress{.playerName = "Ada", .coins = 40, .tutorialArray = {"1", "2"}, .storyboards = "ChapterOz1:1"};
    SaveChapter& level = progress.saveChapters.emplace_back();
    level.id = "ChapterOz11";
    level.saveObjectives = {{"a1"}};
    level.setStateNoSave(LevelRecordState::FINISHED_1);
    progress.saveBooks.push_back({std::string(books::BOOK_OZ), true, "0,0,0,1,1,1"});
    progress.powerups.setPowerupQuantity("bomb", 2);
    return progress;
}

// A picture of a few rows and both its pictures, as the bake writes them, with frames trimmed and one flipped.
std::string smallAtlas() {
    platform::Bitmap picture = platform::blankBitmap(12, 5);
    // Here texel is a byte offset in steps of four. The first and last byte of each pixel get it
    // times 7, cut to eight bits: offset 40 gives 280, stored as 24.
    for (size_t texel = 0; texel < picture.pixels.size(); texel += 4)
        picture.pixels[texel] = picture.pixels[texel + 3] = static_cast<uint8_t>(texel * 7);
    const std::string png = "atlas_seed.png";
    if (!platform::writePng(png, picture))
        return "";
    std::ifstream file(png, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(png);
    // Both regions just fit the page: the saucer ends at 6 + 6 = 12 across and 1 + 4 = 5 down. The
    // NUL is added as a string of length one, because a plain literal would be cut off at it.
    return R"(<TextureAtlas imagePath="atlas_seed.png" width="12" height="5" scale="2">)"
           R"(<SubTexture name="cup" x="0" y="0" width="6" height="5" frameX="-1" frameY="0" frameWidth="8"/>)"
           R"(<SubTexture name="saucer" x="6" y="1" width="6" height="4" flipX="true" scale="1"/></TextureAtlas>)" +
           std::string(1, '\0') + bytes;
}

std::string reply(const wire::Json& result) {
    return wire::encode({{"result", result}});
}

} // namespace

// Writes a valid input of each kind into the current folder, for the fuzzers to start from. Level files are baked.
int main() {
    const SaveProgress progress = someProgress();
    const SavePlayer player{SavePlayer::GUEST_ID, "Ada", SavePlayer::TYPE_GUEST, writeXml(progress)};
    // The save target tries each text both plain and deciphered, so it gets a whole save, a bare
    // progress and that progress enciphered.
    write("save", {writeXml(SavePlayers{player.id, {{player}}}), player.data,
                   SimpleCrypt::encrypt(player.data, platform::Settings{}.saveCipherKey).value()});

    write("settings", {"<Settings>\n  <backendHost>https://b.example.org/</backendHost>\n"
                       "  <probeUrl>http://p.example.org:8080/here</probeUrl>\n  <socialAccount>ada</socialAccount>\n"
                       "</Settings>\n"});

    write("atlas", {smallAtlas()});

    write("update_record",
          {writeXml(UpdateXML{5, "ChapterOz1,2,1;ChapterOz2,3,2", {{"ChapterOz11.xml"}}, {{"ChapterOz1", 1, 1}}})});

    // Not every reply is well behaved: one is a form body instead of JSON, and others hold numbers
    // as strings, negative scores and tries, a repeated objective or words where a number belongs.
    // They start the fuzzer close to the readers' conversions and limits.
    write("backend_reply",
          {reply({{"playerData", player_sync::writePlayer(player, progress, "PT", "ada@example.org")}}),
           reply(wire::Json::array({wire::writeScore("1", {"ChapterOz11", 900, 3, 1, "a1,b1"})})),
           R"({"result":{"7":{"level":3,"openLevels":9,"lastUpdate":1.4e12}}})",
           R"({"result":{"board":[{"id":"7","score":900}]}})",
           R"({"result":[{"objectId":"o","requestId":"r","sender":"7","receiver":"1","type":1,"amount":1,)"
           R"("isRequest":true,"viewed":false,"pick":false}]})",
           "request=12&to%5B0%5D=7&to%5B1%5D=8",
           R"({"result":{"playerData":{"coins":"4000","life":"3","sessionNumber":"7","openLevels":[2],)"
           R"("musicVolume":"0.5","lastTimeUpdate":"soon","saveBooks":"{}","powerups":"<SPU/>"}}})",
           R"({"result":[{"chapterId":"ChapterOz11","score":-5,"state":"4","tries":-3,"objectives":"zz,a1,a1"},)"
           R"({"chapterId":"ChapterOz11","score":"lots"}]})"});
}
