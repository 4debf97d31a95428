#include "core/events/broadcaster.h"

#include "platform/log.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

struct Registration {
    Life listener;
    std::shared_ptr<const EventListener> function;
};

// The listeners of one event. Removal only blanks an entry, so that a broadcast under way keeps its place.
struct Channel {
    std::vector<Registration> registrations;
    int broadcasts = 0;

    Registration* find(const Object* listener) {
        if (!listener || !listener->life().alive())
            return nullptr;
        const auto found = std::find_if(registrations.begin(), registrations.end(),
                                        [&](const Registration& entry) { return entry.listener == listener->life(); });
        return found == registrations.end() ? nullptr : &*found;
    }

    void sweep() {
        if (broadcasts == 0)
            std::erase_if(registrations, [](const Registration& entry) { return !entry.listener.alive(); });
    }
};

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace

struct EventBroadcaster::Registry {
    std::unordered_map<std::string, Channel, TextHash, std::equal_to<>> channels;

    Channel* find(std::string_view name) {
        const auto found = channels.find(name);
        return found == channels.end() ? nullptr : &found->second;
    }

    // A name that nobody hears any more keeps no entry; one that is being sent keeps its place until the send ends.
    void dropIfUnheard(std::string_view name) {
        const auto found = channels.find(name);
        if (found == channels.end() || found->second.broadcasts != 0)
            return;
        found->second.sweep();
        if (found->second.registrations.empty())
            channels.erase(found);
    }
};

EventBroadcaster::EventBroadcaster() : m_registry(std::make_unique<Registry>()) {}
EventBroadcaster::~EventBroadcaster() = default;

void EventBroadcaster::addListener(std::string_view name, const Object* listener,
                                   std::shared_ptr<const EventListener> function) {
    if (!name.data())
        throw std::invalid_argument("[EventBroadcaster] Cannot register a null event.");
    if (name.empty())
        throw std::invalid_argument("[EventBroadcaster] Cannot register an event with a blank event name.");
    if (!listener)
        throw std::invalid_argument("[EventBroadcaster] Cannot register an event for a null listener object.");
    if (!function)
        throw std::invalid_argument("[EventBroadcaster] Cannot register an event with a null function pointer.");

    Channel& channel = m_registry->channels[std::string(name)];
    channel.sweep();
    if (Registration* existing = channel.find(listener))
        existing->function = std::move(function);
    else
        channel.registrations.push_back({listener->life(), std::move(function)});
}

void EventBroadcaster::removeListener(std::string_view name, const Object* listener) {
    if (Channel* channel = m_registry->find(name))
        if (Registration* registration = channel->find(listener)) {
            *registration = {};
            // A send under way keeps the entry until it ends.
            if (channel->broadcasts == 0)
                m_registry->dropIfUnheard(name);
        }
}

bool EventBroadcaster::hasEvent(std::string_view name, const Object* listener) const {
    Channel* channel = m_registry->find(name);
    return channel && channel->find(listener);
}

bool EventBroadcaster::hasListeners(std::string_view name) const {
    const Channel* channel = m_registry->find(name);
    return channel && std::any_of(channel->registrations.begin(), channel->registrations.end(),
                                  [](const Registration& entry) { return entry.listener.alive(); });
}

std::vector<std::string> EventBroadcaster::callbacks() const {
    std::vector<std::string> names;
    for (const auto& [name, channel] : m_registry->channels)
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void EventBroadcaster::broadcastEventWithArray(std::string_view name, const std::vector<std::string>& arguments) {
    if (observer) {
        std::string line;
        for (const std::string& argument : arguments)
            event_arguments::appendText(line, argument);
        observer(name, line);
    }
    const auto visit = [](const EventListener& listener, void* texts) {
        listener.callWithTexts(*static_cast<const std::vector<std::string>*>(texts));
    };
    std::vector<std::string> texts = arguments;
    forEachListener(name, nullptr, visit, &texts);
}

size_t EventBroadcaster::forEachListener(std::string_view name, const void* signature,
                                         void (*visit)(const EventListener&, void*), void* context) {
    Channel* channel = m_registry->find(name);
    if (!channel)
        return 0;

    channel->sweep();
    const size_t count = channel->registrations.size();
    // Between broadcasts the sweep leaves only live listeners; within another broadcast of the name, removed ones still
    // hold their places and are not counted.
    const auto listeners =
        channel->broadcasts == 0
            ? count
            : static_cast<size_t>(std::count_if(channel->registrations.begin(), channel->registrations.end(),
                                                [](const Registration& entry) { return entry.listener.alive(); }));
    ++channel->broadcasts;
    for (size_t i = 0; i < count; ++i) {
        // A copy: the listener may replace or remove the very function that is running.
        const Registration registration = channel->registrations[i];
        if (!registration.listener.alive())
            continue;
        if (signature && signature != registration.function->signature)
            platform::logErrorOnce("the event \"" + std::string(name) + "\" is declared with two signatures");
        else
            visit(*registration.function, context);
    }
    // The channel outlives the send, so it is swept where it is; the name is looked up again only to drop it, once
    // every listener has gone.
    if (--channel->broadcasts == 0) {
        channel->sweep();
        if (channel->registrations.empty())
            m_registry->dropIfUnheard(name);
    }
    return listeners;
}

EventBroadcaster& Broadcaster::instance() {
    static EventBroadcaster s_broadcaster;
    return s_broadcaster;
}
