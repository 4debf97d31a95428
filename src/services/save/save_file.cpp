#include "services/save/save_file.h"

#include "engine/text/utf8.h"
#include "engine/xml/xml_mapper.h"
#include "models/save/save_players.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/platform.h"

#include <utility>

namespace {

const platform::Files& files() {
    return platform::current().files();
}

platform::Path savePath() {
    return platform::inStorage("qvr_savedata/qvr_savedata.xml");
}

// The last save that was read back whole: a save spoilt on the disk would otherwise take every player's progress.
platform::Path copyPath() {
    return platform::inStorage("qvr_savedata/qvr_savedata_copy.xml");
}

// The players of a save's text, in UTF-8 or UTF-16; none, with the fault, if it cannot be read.
std::optional<SavePlayers> parseSave(const std::string& text, const std::string& name, std::string& fault) {
    try {
        return readXml<SavePlayers>(XmlDocument(utf8::fromUtf16(text).value_or(text), name));
    } catch (const XmlError& error) {
        fault = error.what();
        return std::nullopt;
    }
}

// The same of a file, whose fault also names it.
std::optional<SavePlayers> readSave(const platform::Path& path, std::optional<std::string>& text, std::string& fault) {
    const std::string name = files().locate(path);
    text = files().read(path, &fault);
    if (!text)
        fault = name + ": " + fault;
    return text ? parseSave(*text, name, fault) : std::nullopt;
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

std::optional<SavePlayers> SaveFile::read(const WholeCheck& faultOf) {
    std::optional<std::string> text;
    std::string fault;
    const auto readWhole = [&](const platform::Path& path) {
        std::optional<SavePlayers> players = readSave(path, text, fault);
        if (players && faultOf)
            fault = faultOf(*players, files().locate(path));
        return fault.empty() ? players : std::nullopt;
    };
    if (!files().exists(savePath())) {
        // Only a save lost on its own leaves its copy behind: the copy is no first start.
        if (!files().exists(copyPath()))
            return std::nullopt;
        std::optional<SavePlayers> copy = readWhole(copyPath());
        if (copy) {
            platform::logError("the save is missing, so it is taken from its copy, " + files().locate(copyPath()));
            write(*copy);
            m_notice = Notice::RESTORED_FROM_COPY;
        } else {
            platform::logError("the save is missing and its copy cannot be read: " + fault);
            keepAside(copyPath(), text);
            m_notice = Notice::STARTED_ANEW;
        }
        return copy;
    }
    if (std::optional<SavePlayers> players = readWhole(savePath())) {
        // Sizes first, so that a huge copy is not read only to be found different.
        if (files().size(copyPath()) != text->size() || files().read(copyPath()) != text)
            keepCopy(*text);
        return players;
    }
    // The next write keeps it aside, and says so, or says why it could not: at once below, where the copy stands in.
    platform::logError("the save cannot be read: " + fault);
    m_fileUnreadable = true;
    m_unreadableSave = std::move(text);
    fault.clear();
    std::optional<SavePlayers> copy = files().exists(copyPath()) ? readWhole(copyPath()) : std::nullopt;
    if (copy) {
        platform::logInfo("the save is taken from its copy, " + files().locate(copyPath()));
        // At once, so that the damaged file is set aside before anything else is written.
        write(*copy);
    } else if (!fault.empty())
        platform::logError("its copy cannot be read either: " + fault);
    if (m_notice == Notice::NONE)
        m_notice = copy ? Notice::RESTORED_FROM_COPY : Notice::STARTED_ANEW;
    return copy;
}

void SaveFile::write(const SavePlayers& players) {
    std::string fault;
    const std::string text = writeXml(players);
    const bool failed = !keepUnreadableAside(fault) || !files().write(savePath(), text);
    if (!failed && m_fileUnreadable) {
        m_fileUnreadable = m_keptAside = false;
        m_unreadableSave.reset();
    }
    if (failed && !m_failing) {
        platform::logError((fault.empty() ? "the game could not be saved" : fault) +
                           "; every later save will try again");
        m_notice = Notice::CANNOT_SAVE;
    }
    m_failing = failed;
    // Only what is there whole becomes the copy.
    if (!failed && files().read(savePath()) == text)
        keepCopy(text);
}

SaveFile::Notice SaveFile::takeNotice() {
    return std::exchange(m_notice, Notice::NONE);
}

void SaveFile::keepCopy(const std::string& text) {
    // A copy that cannot be written leaves the one before, which is whole too.
    static_cast<void>(files().write(copyPath(), text));
}

void SaveFile::keepUnreadableProgress(const std::string& text) {
    m_unreadableTexts.push_back(text);
    std::string fault;
    keepUnreadableAside(fault);
}

bool SaveFile::keepAside(const platform::Path& path, const std::optional<std::string>& text, std::string* why) {
    const platform::Path aside = freePathBesideSave("unreadable_save_");
    // Bytes that could be read are written beside it, so that the damaged file stays until a whole one replaces it;
    // what is no regular file can only be moved.
    std::string fault;
    const bool kept = text ? files().write(aside, *text) : files().rename(path, aside, &fault);
    if (kept)
        platform::logInfo("the unreadable save is kept as " + files().locate(aside));
    else if (why)
        *why = "the unreadable save cannot be kept as " + aside.name() + (fault.empty() ? "" : " (" + fault + ")") +
               ", so the game is not saved";
    return kept;
}

bool SaveFile::keepUnreadableAside(std::string& fault) {
    if (m_fileUnreadable && !m_keptAside)
        m_keptAside = keepAside(savePath(), m_unreadableSave, &fault);
    std::erase_if(m_unreadableTexts, [](const std::string& text) {
        return files().write(freePathBesideSave("unreadable_progress_"), text);
    });
    return (!m_fileUnreadable || m_keptAside) && m_unreadableTexts.empty();
}
