#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

// What a request is answered with in place of the truth. With CUT, LOSE_REPLY, TRICKLE, DAMAGE and SLOW it takes
// effect all the same. TRICKLE sends the true answer one byte every half second, and then blanks, without end. HOTSPOT
// is the login page of a public network, DAMAGE keeps the true answer's first bytes and makes the rest noise, DEEP is
// JSON nested far deeper than any message, SLOW sends the true answer after SLOW_SECONDS, QUOTED_NUMBERS sends each
// number of the true answer as a text of its digits, and ENDLESS sends the true answer and then noise, as fast as it
// goes and without end. DIALOG_ERROR is a dialog's answer that names an error by its code.
enum class Fault {
    NONE,
    FAIL,
    HANG,
    EMPTY,
    GARBAGE,
    CUT,
    CANCEL,
    LOSE_REPLY,
    TRICKLE,
    HOTSPOT,
    DAMAGE,
    DEEP,
    SLOW,
    QUOTED_NUMBERS,
    ENDLESS,
    DIALOG_ERROR,
    // A player's data answered as another player's, 6666.
    OTHER_PLAYER,
    // The answer padded with blanks, which leave its JSON as it was, to these sizes.
    BULKY,
    OVERSIZED,
};
inline constexpr int SLOW_SECONDS = 3;
inline constexpr size_t BULKY_BYTES = size_t{2} << 20;
inline constexpr size_t OVERSIZED_BYTES = size_t{17} << 20;

struct LoggedRequest {
    std::string method;
    // As it came, with its query and its escapes.
    std::string target;
    std::string body;
};

// Stands in, on the loopback address alone, for everything outside the game: backend, social network, analytics,
// adverts, update service and content server. It serves from other threads while it exists.
class Server {
public:
    struct Options {
        // The baked content, whose packages are served; that of this build if empty.
        std::string contentFolder;
        std::string database = ":memory:";
        // 0 for any that is free.
        int port = 0;
        bool madeUpFriends = false;
        // Friends who do not play, besides.
        int crowd = 0;
    };

    // Throws std::runtime_error if it cannot listen.
    explicit Server(const Options& options);
    ~Server();

    std::string url() const;
    // A settings file that points the game here, with keys that are good for this run.
    std::string settings() const;

    // The update service's answer, and the files that it names. At first it says that there is nothing new.
    void publishUpdate(std::string record, std::map<std::string, std::string> files = {});
    // For the next requests whose path contains the text; a negative count is for all. NONE lifts the fault.
    void setFault(const std::string& pathPart, Fault fault, int count = -1);
    void advanceClock(int seconds);
    // Runs one of the backend's functions as a request of the player's would, for data that the game would never send.
    void callBackend(const std::string& function, const std::string& jsonBody);

    // Those whose target contains the text, oldest first.
    std::vector<LoggedRequest> requests(const std::string& targetPart = "") const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace devserver
