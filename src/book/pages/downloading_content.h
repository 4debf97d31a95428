#pragma once

#include "core/component.h"

class TextField;

// Covers the book screen while a chapter downloads, and reports a download that has stopped moving or failed.
class DownloadingContent : public Actor<Sprite> {
public:
    static constexpr double STALL_TIME = 30;

    DownloadingContent();

    // Whether there is one.
    static bool active();

private:
    void showProgress(double ratio);
    void checkDownloadBlocked();
    // Once, and the checks end.
    void reportFailure();
    // The book screen again, from its shelf; the download goes on.
    static void restartDownload();

    TextField* m_percentage;
    int m_atualValue = 0;
    int m_checkValue = 0;
};
