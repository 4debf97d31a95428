#pragma once

#include "core/component.h"

#include <array>

// What this run has seen. It is never saved.
struct VidirovavoCloseSession {
    // The screen last entered, by its class name: "MainMenuState", "BookState", "LoadingState" or "ChapterState".
    std::string state;
    // The id of the level last entered, as "ChapterOz34".
    std::string lastLevelPlayed;
    int levelsPlayed = 0;
    int levelsFail = 0;
    int levelsComplete = 0;
    int powerupsUseds = 0;
    // The power-up panel has shown its reminder.
    bool rememberPowerup = false;
};

// Tells the analytics service how the game is played. If the game starts offline it stays silent for the whole run, and
// what cannot be sent at once is dropped.
class FlurryManager : public Manager {
public:
    struct Play {
        std::string chapterId;
        int level = 0;
        int tries = 0;
        // The second and the third objective.
        bool hasObjectiveB = false;
        bool hasObjectiveC = false;
    };

    explicit FlurryManager(SpriteContainer* container);

    // At the first answer of the reachability probe.
    void init();
    // A guest goes by a new random id in every run.
    void setUserId();

    void loginMode(std::string_view playerMode);
    void lateConnectFacebook(std::string_view screen);
    // Which of the three power-ups on offer were taken; whether the level has been tried, and won, before.
    void levelStart(const Play& play, std::array<bool, 3> powerups, bool replaying, bool isComplete);
    void levelComplete(const Play& play);
    void levelFail(const Play& play);
    void powerupPurchase(std::string_view powerupId);
    // Nothing reports a chapter path unlocked with friends' help (`unlockProgress`): no screen of the game offers that
    // unlock.

private:
    struct Fields;

    void startVisit();
    void levelEnded(const char* event, const Play& play);
    void logEvent(const char* event, const Fields& fields);
    void post(const char* what, Fields message);

    VidirovavoCloseSession m_session;
    bool m_actived = false;
    std::string m_currentId;
    std::string m_userId;
};
