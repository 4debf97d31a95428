#include "engine/text/utf8.h"
#include "fuzz/target.h"
#include "models/books.h"
#include "models/config/qvr_config.h"
#include "models/save/save_players.h"
#include "models/save/save_progress.h"
#include "platform/settings.h"
#include "services/online/player_sync.h"
#include "services/save/progress_text.h"
#include "services/save/simple_crypt.h"

namespace {

void useProgress(std::string_view text) {
    std::optional<SaveProgress> progress = tryRead<SaveProgress>(text);
    if (!progress)
        return;
    requireRoundTrip(*progress);
    progress->getBook(books::BOOK_OZ, Products{}).setChapterUnlock(5, 0);
    progress->toggleStoryboard("ChapterOz1");
    require(progress->storyboardViewed("ChapterOz1"), "a storyboard stays viewed");
    wire::encode(player_sync::writeScoreBlock("1", *progress));
    const wire::Json player = player_sync::writePlayer({}, *progress, "", "");
    require(player_sync::readPlayer(wire::encode({{"result", {{"playerData", player}}}}), "").has_value(),
            "the backend's copy of a progress can be read");
}

void usePlainOrCiphered(std::string_view text) {
    useProgress(text);
    useProgress(SimpleCrypt::decrypt(text, platform::Settings{}.saveCipherKey).value_or(""));
}

// The input as a player's progress inside a save whose own XML is whole, read back as a start reads it.
void useInsideSave(std::string_view input) {
    SavePlayers save{.currentPlayer = "1", .playersList = {{{"1", "Ada", SavePlayer::TYPE_GUEST, std::string(input)}}}};
    const std::optional<SavePlayers> outer = tryRead<SavePlayers>(writeXml(save));
    // What XML cannot hold, such as a NUL, does not get into the file whole.
    if (!outer || outer->playersList.players.size() != 1)
        return;
    try {
        requireRoundTrip(
            readProgressText(outer->playersList.players.front().data, platform::Settings{}.saveCipherKey, "progress"));
    } catch (const XmlError&) {
    }
}

} // namespace

// The input is a save file, or one player's progress: mutations seldom survive being escaped inside the file.
void fuzz(std::string_view input) {
    usePlainOrCiphered(input);
    useInsideSave(input);
    // A save that an editor has written again in UTF-16.
    if (const std::optional<std::string> widened = utf8::fromUtf16(input))
        if (const std::optional<SavePlayers> save = tryRead<SavePlayers>(*widened))
            requireRoundTrip(*save);
    if (const std::optional<SavePlayers> save = tryRead<SavePlayers>(input)) {
        requireRoundTrip(*save);
        for (const SavePlayer& player : save->playersList.players)
            usePlainOrCiphered(player.data);
    }
}
