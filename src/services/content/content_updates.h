#pragma once

#include "core/actor.h"
#include "models/download_descriptor.h"
#include "models/update_xml.h"
#include "platform/files.h"

#include <set>

// What reaches the device after the game was installed: new level and pricing files, and the chapters' packages.
class ContentUpdates : public Actor<> {
public:
    static constexpr double CHECK_TIMEOUT = 10;
    // How often a download that ended in the background looks whether the game is back.
    static constexpr double BACKGROUND_HOLD = 0.25;
    static constexpr double FREE_MEMORY_DELAY = 0.2;

    explicit ContentUpdates(DownloadDescriptor descriptor) : m_descriptor(std::move(descriptor)) {}

    // Asks the update service and fetches what it names. Whatever comes of that, `onDone` follows.
    void checkForUpdate(Callback onDone);

    // Whether all of the package's files are there, and the update service does not want them replaced.
    bool packageExists(std::string_view packageId) const;
    // A chapter's, with its book's if that is missing too. It takes the place of any download under way, and goes on
    // when the owner is gone; `onDone` follows only a complete one.
    void downloadPackage(const std::string& packageId, const Object& owner, Callback onDone);

private:
    // The files that it names are fetched under the check, and end with it.
    void takeAnswer(const UpdateXML& answer, Object& check, const Callback& onDone);
    // Whether the file is there and, if it was downloaded, can be read as what it is. Each is read once a run.
    bool isWhole(const platform::Path& file) const;
    void store(const UpdateXML& record);
    // The version that the package must be fetched again for; 0 for none.
    int forcedVersion(std::string_view packageId) const;
    void recordForcedVersions(const std::vector<std::string>& packageIds);
    void tellComplete(const Callback& done);

    const DownloadDescriptor m_descriptor;
    UpdateXML m_record;
    std::vector<ForceDownload> m_forced;
    Handle<Object> m_download;
    // The downloaded files found whole this run.
    mutable std::set<std::string> m_whole;
};
