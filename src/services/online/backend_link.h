#pragma once

#include "engine/lifetime/object.h"

#include <map>
#include <string>

// Calls the backend's functions, and tries a call that fails again: five attempts in all, a second apart.
class BackendLink : public Object {
public:
    static constexpr int RETRY_MAX = 3;
    static constexpr double RETRY_WAIT = 1;
    // A leaderboard of 10,000 friends comes to little more than 1 MB: room for many times that.
    static constexpr size_t LONGEST_ANSWER = size_t{16} << 20;

    struct Call {
        std::string function;
        // Asked before every attempt, so that a retry sends what is true by then. An empty text drops the call.
        std::function<std::string()> body;
        // Whatever came with a success status; false if it makes no sense, which ends the call at once.
        std::function<bool(const std::string& reply)> onReply;
        // After every attempt that failed.
        Callback onFailure;
        // If set, it is the retry, in place of sending this call again.
        std::function<void(int theTryCount)> retry;
    };

    // Nothing is sent while the internet is off. The call and its retries end with their owner, and a waiting retry
    // also with the screen, or when a later call of the same function fails.
    void send(Object& owner, const Call& call, int theTryCount = 0);

private:
    // The status is 0 when no answer came at all.
    void fail(Object& owner, const Call& call, int theTryCount, int status);
    // Asking again would only bring the same answer.
    static void giveUpOnUnreadable(const Call& call);
    // Only a player who is waiting to be signed in is told, in place of the wait, and the sign-in then ends.
    static void onIOError(const char* phrase);

    std::map<std::string, Handle<Object>> m_retries;
};
