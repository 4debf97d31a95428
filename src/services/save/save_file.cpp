#include "services/save/save_file.h"

#include "engine/xml/xml_mapper.h"
#include "models/save/save_players.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

const platform::Files& files() {
    return platform::current().files();
}

platform::Path savePath() {
    return platform::inStorage("qvr_savedata/qvr_savedata.xml");
}

platform::Path freePathBesideSave(const std::string& stem) {
    for (int number = 1;; ++number) {
        platform::Path path = savePath().parent() / (stem + std::to_string(number) + ".txt");
        if (!files().exists(path))
            return path;
    }
}

} // namespace

std::optional<SavePlayers> SaveFile::read() {
    if (!files().exists(savePath()))
        return std::nullopt;
    try {
        return readXml<SavePlayers>(XmlDocument(files().read(savePath()).value_or(""), files().locate(savePath())));
    } catch (const XmlError& error) {
        platform::logError(std::string("the save cannot be read and is set aside: ") + error.what());
        m_fileUnreadable = true;
        return std::nullopt;
    }
}

void SaveFile::write(const SavePlayers& players) {
    const bool failed = !moveUnreadableAside() || !files().write(savePath(), writeXml(players));
    if (failed && !m_failing)
        platform::logError("the game could not be saved; every later save will try again");
    m_failing = failed;
}

void SaveFile::keepUnreadableProgress(const std::string& text) {
    m_unreadableTexts.push_back(text);
    moveUnreadableAside();
}

bool SaveFile::moveUnreadableAside() {
    if (m_fileUnreadable)
        m_fileUnreadable = !files().rename(savePath(), freePathBesideSave("unreadable_save_"));
    std::erase_if(m_unreadableTexts, [](const std::string& text) {
        return files().write(freePathBesideSave("unreadable_progress_"), text);
    });
    return !m_fileUnreadable && m_unreadableTexts.empty();
}
