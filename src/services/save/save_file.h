#pragma once

#include <optional>
#include <string>
#include <vector>

struct SavePlayers;

// The save on disk, and a copy beside it of the last save that was read back whole, so that one damaged file does not
// cost the player's whole progress. What cannot be read is never written over: it is first kept beside the save under
// another name.
class SaveFile {
public:
    // What the player is to be told of the save.
    enum class Notice { NONE, RESTORED_FROM_COPY, STARTED_ANEW, CANNOT_SAVE };

    // None when there is no file, or when neither it nor its copy can be read.
    std::optional<SavePlayers> read();
    // A failure leaves the old file as it was, and is logged unless the last write failed too.
    void write(const SavePlayers& players);
    void keepUnreadableProgress(const std::string& text);
    // What has happened since it was last asked that the player should know of. Saves that go on failing are told
    // once, until one succeeds.
    Notice takeNotice();
    // Where the file is, as messages name it.
    static std::string location();
    // Why nothing can be saved, as one sentence; empty if the save's folder can be written.
    static std::string folderFault();

private:
    // The fault, when the save could not be moved, says why.
    bool moveUnreadableAside(std::string& fault);
    void keepCopy(const std::string& text);

    bool m_failing = false;
    bool m_fileUnreadable = false;
    Notice m_notice = Notice::NONE;
    std::vector<std::string> m_unreadableTexts;
};
