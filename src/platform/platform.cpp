#include "platform/platform.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/font_files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/network_watch.h"
#include "platform/notifications.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_windows.h"
#include "platform/settings.h"
#include "platform/silent_mixer.h"
#include "platform/storage_lock.h"

#include <SDL.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>

namespace platform {
namespace {

const Device TABLET_SCREEN{2048, 1536, 264};
const Device PHONE_SCREEN{640, 960, 326};

Platform* s_current = nullptr;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The game's folder below one of the desktop's standard folders.
std::string userFolder(const char* variable, const char* belowHome) {
    const std::string folder = environment(variable);
    return (folder.empty() ? environment("HOME") + belowHome : folder) + "/orbelline";
}

// Programs lie in build/<preset>, and all of them share build/content. An installed one lies in bin.
std::string contentBesideProgram() {
    const SdlOwned<char> folder(SDL_GetBasePath(), SDL_free);
    const std::string parent = std::string(folder ? folder.get() : "") + "../";
    const std::string installed = parent + "share/orbelline";
    return std::filesystem::is_directory(installed + "/app") ? installed : parent + "content";
}

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        languages.push_back(locale->language + (locale->country ? std::string("-") + locale->country : ""));
    return languages;
}

Device describeDevice(const Options& options, bool simulated) {
    Device device = options.device == "phone" ? PHONE_SCREEN : TABLET_SCREEN;
    device.maker = options.maker;
    if (!options.language.empty())
        device.languages = {options.language};
    else if (!simulated)
        device.languages = preferredLanguages();
    return device;
}

Settings loadSettings(const Options& options) {
    Settings settings;
    std::string unread;
    if (const auto xml = readNativeFile(options.settingsFile, &unread))
        for (const std::string& fault : settings.read(*xml))
            logError(options.settingsFile + ":" + fault);
    else if (std::error_code none; std::filesystem::exists(options.settingsFile, none))
        logError(options.settingsFile + ": " + unread + "; the file is ignored");
    if (!options.server.empty())
        settings.pointAllHostsAt(options.server);
    return settings;
}

// Left to itself, glibc learns to keep freed blocks as large as texture pages, and each screen adds to the heap.
// It also gives each thread that decodes pictures a heap of its own, and every one of them keeps what it freed.
void returnLargeBlocksWhenFreed() {
    constexpr int LARGE_BLOCK = 1 << 20;
    constexpr int HEAPS = 2;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, 4 * LARGE_BLOCK);
    mallopt(M_ARENA_MAX, HEAPS);
}

Options withDefaults(Options options, bool simulated, const std::optional<TemporaryFolder>& temporary) {
    if (options.contentFolder.empty())
        options.contentFolder = contentBesideProgram();
    if (options.storageFolder.empty())
        options.storageFolder = temporary ? temporary->name() : userFolder("XDG_DATA_HOME", "/.local/share");
    if (options.settingsFile.empty() && !simulated)
        options.settingsFile = userFolder("XDG_CONFIG_HOME", "/.config") + "/settings.xml";
    if (!options.seed)
        options.seed = simulated ? 1 : SDL_GetPerformanceCounter();
    return options;
}

} // namespace

struct Platform::Parts {
    Parts(bool isSimulated, const Options& given)
        : simulated(isSimulated),
          temporary(simulated && given.storageFolder.empty() ? std::optional<TemporaryFolder>(std::in_place)
                                                             : std::nullopt),
          options(withDefaults(given, simulated, temporary)) {}

    bool simulated;
    std::optional<TemporaryFolder> temporary;
    Options options;
    // Before anything reads the storage folder. One that this copy cannot write or have to itself ends the game.
    StorageLock storageLock{options.storageFolder};
    Device device = describeDevice(options, simulated);
    Settings settings = loadSettings(options);
    Files files{options.contentFolder + "/app", options.storageFolder,
                options.packages ? options.contentFolder + "/packages" : ""};
    Clock clock{simulated ? Clock::Kind::SIMULATED : Clock::Kind::REAL};
    Random random{*options.seed};
    Http http;
    NetworkWatch network{!simulated};
    Notifications notifications;
    std::unique_ptr<Window> window =
        simulated && !options.realWindow ? makeUnseenWindow(options.watched) : makeDesktopWindow();
    // Opened when first used, after the window's first picture: finding the sound device takes a while.
    std::unique_ptr<Mixer> mixer;
};

namespace {

// A write beyond a file-size limit then fails with an error, which every write is ready for, rather than ending the
// game in the middle of its save. Before the storage folder is tried.
bool ignoreFileSizeLimitSignal() {
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
}

} // namespace

Platform::Platform(Kind kind, const Options& options)
    : m_parts((ignoreFileSizeLimitSignal(), std::make_unique<Parts>(kind == Kind::SIMULATED, options))) {
    if (s_current)
        fatal("There already is a platform");
    s_current = this;
    showDeveloperNotes(options.developerNotes);
    returnLargeBlocksWhenFreed();
    m_parts->files.durable = !simulated();
}

Platform::~Platform() {
    s_current = nullptr;
}

void returnFreedMemory() {
    malloc_trim(0);
}

bool Platform::simulated() const {
    return m_parts->simulated;
}

const Options& Platform::options() const {
    return m_parts->options;
}

Device& Platform::device() {
    return m_parts->device;
}

Settings& Platform::settings() {
    return m_parts->settings;
}

Window& Platform::window() {
    return *m_parts->window;
}

Files& Platform::files() {
    return m_parts->files;
}

Http& Platform::http() {
    return m_parts->http;
}

NetworkWatch& Platform::network() {
    return m_parts->network;
}

Clock& Platform::clock() {
    return m_parts->clock;
}

// Here rather than beside the clock, which the fuzzers' readers take without a platform.
double secondsSinceStart() {
    return current().clock().elapsedSeconds();
}

int64_t millisecondsSinceStart() {
    return current().clock().elapsedMilliseconds();
}

Random& Platform::random() {
    return m_parts->random;
}

Mixer& Platform::mixer() {
    if (!m_parts->mixer)
        m_parts->mixer = simulated() ? nullptr : openSdlMixer();
    if (!m_parts->mixer)
        m_parts->mixer = std::make_unique<SilentMixer>(m_parts->clock);
    return *m_parts->mixer;
}

Notifications& Platform::notifications() {
    return m_parts->notifications;
}

std::string fontFile(const std::string& fontName) {
    const Path file = inApplication("fonts/" + fontName + ".otf");
    const std::string found = s_current ? s_current->files().locate(file) : "";
    return found.empty() ? contentBesideProgram() + "/app/" + file.relative : found;
}

Platform& current() {
    if (!s_current)
        fatal("There is no platform");
    return *s_current;
}

} // namespace platform
