#include "services/save/save_file.h"

#include "engine/xml/xml_mapper.h"
#include "models/save/save_players.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/options.h"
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

std::string SaveFile::location() {
    return files().locate(savePath());
}

std::string SaveFile::folderFault() {
    const std::string fault = files().writeFault(savePath().parent());
    if (fault.empty())
        return "";
    return "The game cannot save in " + platform::current().options().storageFolder + "/" +
           savePath().parent().relative + " (" + fault + "), so it ends: choose another folder with --storage.";
}

std::optional<SavePlayers> SaveFile::read() {
    if (!files().exists(savePath()))
        return std::nullopt;
    const std::string name = location();
    std::string fault;
    try {
        if (const std::optional<std::string> text = files().read(savePath(), &fault))
            return readXml<SavePlayers>(XmlDocument(*text, name));
        fault = name + ": " + fault;
    } catch (const XmlError& error) {
        fault = error.what();
    }
    // The next write moves it aside, and says so, or says why it could not.
    platform::logError("the save cannot be read: " + fault);
    m_fileUnreadable = true;
    return std::nullopt;
}

void SaveFile::write(const SavePlayers& players) {
    std::string fault;
    const bool failed = !moveUnreadableAside(fault) || !files().write(savePath(), writeXml(players));
    if (failed && !m_failing)
        platform::logError((fault.empty() ? "the game could not be saved" : fault) +
                           "; every later save will try again");
    m_failing = failed;
}

void SaveFile::keepUnreadableProgress(const std::string& text) {
    m_unreadableTexts.push_back(text);
    std::string fault;
    moveUnreadableAside(fault);
}

bool SaveFile::moveUnreadableAside(std::string& fault) {
    if (m_fileUnreadable) {
        const platform::Path aside = freePathBesideSave("unreadable_save_");
        std::string why;
        m_fileUnreadable = !files().rename(savePath(), aside, &why);
        if (m_fileUnreadable)
            fault =
                "the unreadable save cannot be moved to " + aside.name() + " (" + why + "), so the game is not saved";
        else
            platform::logInfo("the unreadable save is kept as " + files().locate(aside));
    }
    std::erase_if(m_unreadableTexts, [](const std::string& text) {
        return files().write(freePathBesideSave("unreadable_progress_"), text);
    });
    return !m_fileUnreadable && m_unreadableTexts.empty();
}
