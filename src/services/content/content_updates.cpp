#include "services/content/content_updates.h"

#include "engine/http_call.h"
#include "engine/interval_timer.h"
#include "engine/runtime.h"
#include "engine/xml/xml_mapper.h"
#include "events/game.h"
#include "events/loading.h"
#include "models/books.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/content/content_check.h"
#include "services/content/downloader.h"
#include "services/external_xml.h"
#include "services/game.h"
#include "services/server_links.h"

#include <algorithm>

using platform::inStorage;

namespace {

const std::string XML_FOLDER = "package_external_xmls/";
const std::string RECORD_FILE = "version.xml";

std::optional<UpdateXML> readAnswer(const HttpResponse& response) {
    try {
        const XmlDocument document(response.body, "the update service's answer");
        if (response.ok() && document.root().name() == UpdateXML::XML_NAME)
            return readXml<UpdateXML>(document);
    } catch (const XmlError&) {
    }
    return std::nullopt;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

} // namespace

void ContentUpdates::checkForUpdate(Callback onDone) {
    m_record = readExternalXml<UpdateXML>("version").value_or(UpdateXML{});

    // The request, the files that its answer names and the time-out: whichever ends first takes the rest with it, so
    // that the first loading waits no longer than that for all of them together.
    Object* check = make<Object>();
    const auto finish = [check, onDone] {
        check->destroy();
        onDone();
    };
    defaultJuggler().delayCall(check, CHECK_TIMEOUT, finish);
    HttpRequest request =
        HttpRequest::postForm(Constants::BASE_API_URL(), {{"version", std::to_string(m_record.version)}});
    request.deadlineSeconds = CHECK_TIMEOUT;
    check->make<HttpCall>(request, [this, check, finish](const HttpResponse& response) {
        const std::optional<UpdateXML> answer = readAnswer(response);
        answer ? takeAnswer(*answer, *check, finish) : finish();
    });
}

void ContentUpdates::takeAnswer(const UpdateXML& answer, Object& check, const Callback& onDone) {
    m_forced = answer.forcedDownloads();
    if (answer.version == m_record.version)
        return onDone();

    std::vector<Downloader::Item> items;
    for (const UpdateFileDescriptor& file : answer.elements)
        if (const std::string name = file.name.value_or(""); isPlainFileName(name) && name != RECORD_FILE)
            items.push_back(
                {Constants::NEAT_URL() + XML_FOLDER + platform::urlEncode(name), inStorage(XML_FOLDER + name)});
    // After a failure the old record stays, so that the next start tries again.
    const Downloader::Limits limits{CHECK_TIMEOUT, platform::HttpRequest{}.maxBodyBytes};
    check.make<Downloader>(std::move(items), limits, [this, answer, onDone](bool complete) {
        if (complete)
            store(answer);
        onDone();
    });
}

void ContentUpdates::store(const UpdateXML& record) {
    m_record = record;
    if (m_record.elements.empty())
        m_record.elements.emplace_back();
    // A record that could not be written only means that the same is fetched again.
    std::ignore = platform::current().files().write(inStorage(XML_FOLDER + RECORD_FILE), writeXml(m_record));
}

int ContentUpdates::forcedVersion(std::string_view packageId) const {
    // Against this device's own entry: a record that lists the other kind's first would have the package fetched
    // again at every visit.
    const auto fetched = std::ranges::find_if(m_record.forceList, [&](const ForceDownload& entry) {
        return entry.assetPackage == packageId && entry.device == Constants::device();
    });
    const int fetchedVersion = fetched == m_record.forceList.end() ? 0 : fetched->versionPackage;
    for (const ForceDownload& entry : m_forced)
        if (entry.assetPackage == packageId && entry.device == Constants::device() &&
            entry.versionPackage > fetchedVersion)
            return entry.versionPackage;
    return 0;
}

bool ContentUpdates::packageExists(std::string_view packageId) const {
    const DownloadPackage* package = m_descriptor.getPackage(packageId);
    if (!package) {
        platform::logErrorOnce("there is no package \"" + std::string(packageId) + "\"");
        return false;
    }
    const auto isStored = [this](const AssetDescriptor& asset) { return isWhole(inStorage(asset.path())); };
    return !forcedVersion(packageId) && std::all_of(package->assets.begin(), package->assets.end(), isStored);
}

bool ContentUpdates::isWhole(const platform::Path& file) const {
    const platform::Files& files = platform::current().files();
    // The installed packages come with the game; only a download can have spoilt a file.
    if (!files.ownsFile(file) || m_whole.contains(file.relative))
        return files.exists(file);
    const std::optional<std::string> bytes = files.read(file);
    const std::string fault =
        bytes ? content_check::faultIn(file, *bytes, content_check::Reading::QUICK) : "it cannot be read";
    if (!fault.empty()) {
        platform::logInfo("the stored " + file.relative + " is fetched again: " + fault);
        return false;
    }
    m_whole.insert(file.relative);
    return true;
}

void ContentUpdates::downloadPackage(const std::string& packageId, const Object& owner, Callback onDone) {
    m_download.destroy();
    if (!Game::isOnline()) {
        appBroadcast(events::Game::ERROR_POPUP, "Download unavailable.\nCheck your internet connection");
        return;
    }

    // The book's files come first: a chapter counts as there as soon as its own are. The first book's ship with the
    // game.
    std::vector<std::string> packageIds;
    const books::Chapter chapter = books::findChapter(packageId);
    if (chapter && chapter.book != books::all().data() && !packageExists(chapter.book->package))
        packageIds.emplace_back(chapter.book->package);
    packageIds.push_back(packageId);

    std::vector<Downloader::Item> items;
    double totalBytes = 0;
    for (const std::string& id : packageIds) {
        if (const DownloadPackage* package = m_descriptor.getPackage(id)) {
            totalBytes += package->totalBytes;
            for (const AssetDescriptor& asset : package->assets)
                items.push_back({Constants::BASE_URL() + asset.path(), inStorage(asset.path())});
        }
    }
    std::vector<std::string> files;
    for (const Downloader::Item& item : items)
        files.push_back(item.file.relative);

    auto* download = make<Downloader>(std::move(items), Downloader::PACKAGE_FILE,
                                      [this, packageIds, files, done = whileAlive(owner, onDone)](bool complete) {
                                          if (!complete) {
                                              appBroadcast(events::LoadingManager::ON_PACKAGE_FAILED);
                                              return;
                                          }
                                          // Each was read on its way in.
                                          m_whole.insert(files.begin(), files.end());
                                          // Only now: a version recorded for a download cut short would leave the
                                          // old files current for good.
                                          recordForcedVersions(packageIds);
                                          tellComplete(done);
                                      });
    download->bytesLoaded.connect(this, [totalBytes](double bytes) {
        // Only what has all come and been read is whole, however many bytes a server sends.
        constexpr double ALL_BUT_WHOLE = 0.99;
        if (runtime().active() && totalBytes > 0)
            appBroadcast(events::LoadingManager::ON_PACKAGE_PROGRESS, std::min(bytes / totalBytes, ALL_BUT_WHOLE));
    });
    m_download = download;
}

void ContentUpdates::tellComplete(const Callback& done) {
    // The page that asked waits for the game to be back.
    if (!runtime().active()) {
        m_download = make<IntervalTimer>(BACKGROUND_HOLD, [this, done] {
            if (runtime().active()) {
                m_download.destroy();
                tellComplete(done);
            }
        });
        return;
    }
    appBroadcast(events::LoadingManager::ON_PACKAGE_PROGRESS, 1.0);
    after(defaultJuggler(), FREE_MEMORY_DELAY, platform::returnFreedMemory);
    done();
}

void ContentUpdates::recordForcedVersions(const std::vector<std::string>& packageIds) {
    for (const std::string& id : packageIds) {
        if (const int version = forcedVersion(id)) {
            UpdateXML record = m_record;
            record.savePackage(id, version, Constants::device());
            store(record);
        }
    }
}
