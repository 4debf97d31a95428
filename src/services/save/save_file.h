#pragma once

#include <optional>
#include <string>
#include <vector>

struct SavePlayers;

// The save on disk. What cannot be read is never written over: it is first kept beside the save under another name.
class SaveFile {
public:
    // None when there is no file, or an unreadable one.
    std::optional<SavePlayers> read();
    // A failure leaves the old file as it was, and is logged unless the last write failed too.
    void write(const SavePlayers& players);
    void keepUnreadableProgress(const std::string& text);
    // Where the file is, as messages name it.
    static std::string location();
    // Why nothing can be saved, as one sentence; empty if the save's folder can be written.
    static std::string folderFault();

private:
    // The fault, when the save could not be moved, says why.
    bool moveUnreadableAside(std::string& fault);

    bool m_failing = false;
    bool m_fileUnreadable = false;
    std::vector<std::string> m_unreadableTexts;
};
