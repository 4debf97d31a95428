#pragma once

#include "core/events/answer.h"
#include "core/events/arguments.h"
#include "core/events/event.h"
#include "engine/lifetime/object.h"

#include <memory>
#include <tuple>
#include <vector>

// One object's function for one event, whatever its arguments.
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void callWithTexts(const std::vector<std::string>& texts) const = 0;

    // Stands for the event's signature.
    const void* signature = nullptr;
};

// The registry through which components talk without knowing each other. It is keyed by the event's text and holds one
// function for each listener, which ends with that listener. Listeners are called in the order they registered; one
// that is added during a broadcast first hears the next, and one that is removed before its turn is not called.
class EventBroadcaster {
public:
    // Sees every broadcast before its listeners do. Each argument in the text follows a blank.
    using Observer = std::function<void(std::string_view name, const std::string& arguments)>;

    EventBroadcaster();
    ~EventBroadcaster();

    // Registering again replaces the function and keeps the listener's turn. Throws std::invalid_argument for a blank
    // name, no listener or no function.
    void addListener(std::string_view name, const Object* listener, std::shared_ptr<const EventListener> function);
    void removeListener(std::string_view name, const Object* listener);
    bool hasEvent(std::string_view name, const Object* listener) const;
    bool hasListeners(std::string_view name) const;
    // The names that have an entry: each has at least one listener, or is being sent.
    std::vector<std::string> callbacks() const;

    // For data files: the texts are converted to whatever the listeners take.
    void broadcastEventWithArray(std::string_view name, const std::vector<std::string>& arguments);

    // Calls `visit` for each listener of the name. Listeners with another signature are reported and passed over.
    // Returns how many listeners the name had when it was sent, whether or not each was still there at its turn.
    size_t forEachListener(std::string_view name, const void* signature, void (*visit)(const EventListener&, void*),
                           void* context);

    Observer observer;

private:
    struct Registry;
    std::unique_ptr<Registry> m_registry;
};

namespace Broadcaster {

// The app-wide registry.
EventBroadcaster& instance();

// All that depends on an event's signature.
template <class Signature>
class Typed;

template <class R, class... Args>
class Typed<R(Args...)> final : public EventListener {
public:
    // A listener declines to answer by returning std::nullopt.
    using Reply = typename std::conditional_t<std::is_void_v<R>, std::type_identity<void>,
                                              std::type_identity<std::optional<R>>>::type;
    using Function = std::function<Reply(const Args&...)>;
    using AllArguments = std::index_sequence_for<Args...>;
    template <size_t I>
    using Argument = std::decay_t<std::tuple_element_t<I, std::tuple<Args...>>>;

    explicit Typed(Function function) : m_function(std::move(function)) { signature = &s_signature; }

    // Adapts a function that takes only the first few of the arguments, or returns what nobody asked for.
    template <class F, size_t... I>
    static Function adapt(F function, std::index_sequence<I...>) {
        if constexpr (std::is_invocable_v<F&, const Argument<I>&...>) {
            return [function = std::move(function)](const Args&... args) mutable {
                return static_cast<Reply>(function(std::get<I>(std::tie(args...))...));
            };
        } else {
            static_assert(sizeof...(I) > 0, "this listener does not take the event's arguments");
            return adapt(std::move(function), std::make_index_sequence<sizeof...(I) - 1>{});
        }
    }

    // Fills in the arguments that the sender left out, and sends.
    template <class... Given>
    static Answer<R> send(std::string_view name, Given&&... given) {
        static_assert(sizeof...(Given) <= sizeof...(Args), "too many arguments for this event");
        if constexpr (sizeof...(Given) >= sizeof...(Args)) {
            return sendAll(name, std::forward<Given>(given)...);
        } else {
            using Next = Argument<sizeof...(Given)>;
            static_assert(event_arguments::MAY_BE_LEFT_OUT<Next>, "too few arguments for this event");
            return send(name, std::forward<Given>(given)..., Next{});
        }
    }

    void callWithTexts(const std::vector<std::string>& texts) const override {
        if constexpr ((std::is_default_constructible_v<std::decay_t<Args>> && ...))
            convertAndCall(texts, AllArguments{});
    }

private:
    template <size_t... I>
    void convertAndCall([[maybe_unused]] const std::vector<std::string>& texts, std::index_sequence<I...>) const {
        m_function(event_arguments::fromText<Argument<I>>(I < texts.size() ? &texts[I] : nullptr)...);
    }

    static Answer<R> sendAll(std::string_view name, const Args&... args) {
        EventBroadcaster& registry = instance();
        if (registry.observer) {
            std::string line;
            (event_arguments::appendText(line, args), ...);
            registry.observer(name, line);
        }

        Answer<R> answer;
        auto call = [&](const Function& function) {
            if constexpr (std::is_void_v<R>)
                function(args...);
            else if (Reply reply = function(args...))
                answer.add(std::move(*reply));
        };
        const auto visit = [](const EventListener& listener, void* context) {
            (*static_cast<decltype(call)*>(context))(static_cast<const Typed&>(listener).m_function);
        };
        const size_t listeners = registry.forEachListener(name, &s_signature, visit, &call);
        if constexpr (!std::is_void_v<R>)
            answer.reached(listeners);
        return answer;
    }

    static inline char s_signature;
    Function m_function;
};

// For listeners that are not components, which have these as members.
template <class E, class F>
void addAppListener(const E& event, const Object* listener, F function) {
    using Listener = Typed<typename E::Type>;
    instance().addListener(
        event.name, listener,
        std::make_shared<Listener>(Listener::adapt(std::move(function), typename Listener::AllArguments{})));
}

template <class E>
void removeAppListener(const E& event, const Object* listener) {
    instance().removeListener(event.name, listener);
}

template <class E>
bool hasAppEvent(const E& event, const Object* listener) {
    return instance().hasEvent(event.name, listener);
}

} // namespace Broadcaster

// Sends a command, or asks a query and returns its Answer.
template <class E, class... Given>
auto appBroadcast(const E& event, Given&&... arguments) {
    return Broadcaster::Typed<typename E::Type>::send(event.name, std::forward<Given>(arguments)...);
}
