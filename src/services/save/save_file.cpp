#include "services/save/save_file.h"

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

platform::Path copyPath() {
    return platform::inStorage("qvr_savedata/qvr_savedata_copy.xml");
}

void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A save that an editor has written again in UTF-16, told by its byte-order mark or by the zero beside its first
// "<", as UTF-8; none for any other text, or for UTF-16 that breaks off or pairs its surrogates wrongly.
std::optional<std::string> fromUtf16(std::string_view bytes) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return std::nullopt;
    const bool bigEndian = (byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0 && byte(1) == '<');
    const bool littleEndian = (byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == '<' && byte(1) == 0);
    if (!bigEndian && !littleEndian)
        return std::nullopt;
    const auto unit = [&](size_t at) -> char32_t {
        return bigEndian ? byte(at) << 8 | byte(at + 1) : byte(at + 1) << 8 | byte(at);
    };
    std::string text;
    for (size_t at = unit(0) == 0xFEFF ? 2 : 0; at < bytes.size(); at += 2) {
        char32_t code = unit(at);
        if (code >= 0xDC00 && code < 0xE000)
            return std::nullopt;
        if (code >= 0xD800 && code < 0xDC00) {
            at += 2;
            if (at >= bytes.size() || unit(at) < 0xDC00 || unit(at) >= 0xE000)
                return std::nullopt;
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(at) - 0xDC00);
        }
        appendUtf8(text, code);
    }
    return text;
}

// The players of a save's text, in UTF-8 or UTF-16; none, with the fault, if it cannot be read.
std::optional<SavePlayers> parseSave(const std::string& text, const std::string& name, std::string& fault) {
    try {
        return readXml<SavePlayers>(XmlDocument(fromUtf16(text).value_or(text), name));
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

std::optional<SavePlayers> SaveFile::read() {
    if (!files().exists(savePath()))
        return std::nullopt;
    std::optional<std::string> text;
    std::string fault;
    if (std::optional<SavePlayers> players = readSave(savePath(), text, fault)) {
        if (files().read(copyPath()) != text)
            keepCopy(*text);
        return players;
    }
    // The next write moves it aside, and says so, or says why it could not.
    platform::logError("the save cannot be read: " + fault);
    m_fileUnreadable = true;
    std::string copyFault;
    std::optional<SavePlayers> copy = files().exists(copyPath()) ? readSave(copyPath(), text, copyFault) : std::nullopt;
    if (copy) {
        platform::logInfo("the save is taken from its copy, " + files().locate(copyPath()));
        // At once, so that the damaged file is set aside before anything else is written.
        write(*copy);
    } else if (!copyFault.empty())
        platform::logError("its copy cannot be read either: " + copyFault);
    if (m_notice == Notice::NONE)
        m_notice = copy ? Notice::RESTORED_FROM_COPY : Notice::STARTED_ANEW;
    return copy;
}

void SaveFile::write(const SavePlayers& players) {
    std::string fault;
    const std::string text = writeXml(players);
    const bool failed = !moveUnreadableAside(fault) || !files().write(savePath(), text);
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
