#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SavePlayers;
namespace platform {
struct Path;
}

// The save on disk, and a copy beside it of the last save that was read back whole, so that one damaged file does not
// cost the player's whole progress. What cannot be read is never written over: it is first kept beside the save under
// another name.
class SaveFile {
public:
    // What the player is to be told of the save.
    enum class Notice { NONE, RESTORED_FROM_COPY, STARTED_ANEW, CANNOT_SAVE };

    // Why a save that parses is still not whole (a player's progress that cannot be read, say); empty if it is.
    using WholeCheck = std::function<std::string(const SavePlayers&, const std::string& fileName)>;

    // None when there is neither file nor copy, or when neither can be read whole. A save counts as read only when
    // all of it is: until then the copy stays as it is and stands in.
    std::optional<SavePlayers> read(const WholeCheck& faultOf = {});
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
    // The fault, when the save could not be kept aside, says why.
    bool keepUnreadableAside(std::string& fault);
    static bool keepAside(const platform::Path& path, const std::optional<std::string>& text,
                          std::string* why = nullptr);
    void keepCopy(const std::string& text);

    bool m_failing = false;
    bool m_fileUnreadable = false;
    bool m_keptAside = false;
    // Its bytes, when they could be read.
    std::optional<std::string> m_unreadableSave;
    Notice m_notice = Notice::NONE;
    std::vector<std::string> m_unreadableTexts;
};
