/*
 * Checks how broadcasts find their listeners, gather answers and convert arguments, and what
 * happens when listeners come and go during a send. Listeners belong to actors, and most of them
 * write to the fixture's string, which shows who was called and in what order. The broadcaster is
 * a single shared instance, so tests that loop over cases give each row an event name of its own
 * with at(). A name has an entry in callbacks() while it has listeners or is being sent.
 */
#include "core/actor.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

constexpr Event<void()> PING{"Test.PING"};
constexpr Event<int(int slot)> FIND{"Test.FIND"};
constexpr Event<void(int count, std::string word, std::optional<bool> flag, Callback done)> MIXED{"Test.MIXED"};

class BroadcasterTest : public EngineTest {
protected:
    // Each call makes another actor and hands it to owner, so a listener stays in place even if
    // the caller drops the reference.
    Actor<>& actor() { return *owner.make<Actor<>>(); }

    std::string heard;
};

TEST_F(BroadcasterTest, AQueryHasNoAnswerOneOrSeveral) {
    EXPECT_FALSE(appBroadcast(FIND, 0).answered());

    // An empty optional means that the listener declines: slot 40 gets no answer and the caller
    // falls back to -1.
    actor().addAppListener(FIND, [](int slot) { return slot < 40 ? std::optional(slot) : std::nullopt; });
    EXPECT_EQ(appBroadcast(FIND, 0).value(), 0);
    EXPECT_EQ(appBroadcast(FIND, 40).valueOr(-1), -1);

    // A listener may leave out arguments it does not need. The answers are gathered in the order
    // in which the listeners were added.
    actor().addAppListener(FIND, [] { return 7; });
    EXPECT_TRUE(appBroadcast(FIND, 3).several());
    EXPECT_THAT(appBroadcast(FIND, 3).all(), ElementsAre(3, 7));
}

// A yes-or-no query has one listener; with several, the plain test holds whatever they say, and only a caller that
// gathers answers reads whether any said yes. A listener that declines gives no answer, but is still one of several.
TEST_F(BroadcasterTest, AYesOrNoQueryWithSeveralAnswersHoldsWhateverTheySay) {
    constexpr Event<bool()> ASK{"Test.ASK"};
    const struct {
        std::vector<std::optional<bool>> replies;
        // What the plain test gives. With a single listener it is that listener's answer, and with
        // two or more it is true even if none of them said yes.
        bool holds;
        bool anyYes;
    } cases[] = {
        {{}, false, false},
        {{true}, true, true},
        {{false}, false, false},
        {{std::nullopt}, false, false},
        {{false, std::nullopt}, true, false},
        {{false, false, false}, true, false},
        {{false, true, false}, true, true},
    };
    for (int row = 0; const auto& [replies, holds, anyYes] : cases) {
        // The actors of earlier rows are still listening, so a shared name would add their answers
        // to this row.
        const auto ask = ASK.at(row++);
        for (const std::optional<bool> reply : replies)
            actor().addAppListener(ask, [reply] { return reply; });
        EXPECT_EQ(static_cast<bool>(appBroadcast(ask)), holds) << "row " << row;
        EXPECT_EQ(appBroadcast(ask).anyYes(), anyYes) << "row " << row;
    }
}

TEST_F(BroadcasterTest, ChangesDuringABroadcastTakeEffectAtEachListenersTurn) {
    Actor<>&first = actor(), &removed = actor(), &replaced = actor(), &late = actor();
    first.addAppListener(PING, [&] {
        first.removeAppListener(PING);
        removed.removeAppListener(PING);
        // A second listener from the same actor for the same event takes the place of the first,
        // so "old " is never heard.
        replaced.addAppListener(PING, [&] { heard += "new "; });
        // This actor had no listener when the send began, so it is left out until the next one.
        late.addAppListener(PING, [&] { heard += "late "; });
        heard += "first ";
    });
    removed.addAppListener(PING, [&] { heard += "removed "; });
    replaced.addAppListener(PING, [&] { heard += "old "; });

    appBroadcast(PING);
    EXPECT_EQ(heard, "first new ");
    appBroadcast(PING);
    // The text is not cleared in between: the second send adds "new late ", and the first actor,
    // which removed itself, is silent.
    EXPECT_EQ(heard, "first new new late ");
    EXPECT_FALSE(first.hasAppEvent(PING));
}

// A name keeps its entry while it is being sent, even once its last listener has gone, and loses it after.
TEST_F(BroadcasterTest, ANameThatNobodyHearsKeepsNoEntry) {
    constexpr Event<void()> ONCE{"Test.ONCE"};
    const auto hasEntry = [] { return std::ranges::count(Broadcaster::instance().callbacks(), "Test.ONCE") == 1; };
    Actor<>&first = actor(), &second = actor();
    // Left empty until the listener runs, so a listener that was never called would not pass for
    // an entry that was lost.
    std::optional<bool> keptDuringTheSend;
    first.addAppListener(ONCE, [&] {
        first.removeAppListener(ONCE);
        second.removeAppListener(ONCE);
        keptDuringTheSend = hasEntry();
    });
    second.addAppListener(ONCE, [] {});

    appBroadcast(ONCE);
    EXPECT_EQ(keptDuringTheSend, true);
    EXPECT_FALSE(hasEntry());

    second.addAppListener(ONCE, [] {});
    EXPECT_TRUE(hasEntry());
    second.removeAppListener(ONCE);
    EXPECT_FALSE(hasEntry());
}

// However the listeners go during a send, removed or destroyed, the name loses its entry once the send ends; one added
// during the send keeps it, and first hears the next.
TEST_F(BroadcasterTest, ListenersThatGoDuringASendLeaveNoEntryAfterIt) {
    const struct {
        bool destroyed;
        bool addsLate;
        const char* heardFirst;
        bool kept;
        // The whole text after both sends, since it is only cleared at the start of a row. "first
        // " alone means that the second send reached nobody.
        const char* heardNext;
    } cases[] = {
        {false, false, "first ", false, "first "},
        {true, false, "first ", false, "first "},
        {false, true, "first ", true, "first late "},
        {true, true, "first ", true, "first late "},
    };
    for (int row = 0; const auto& [destroyed, addsLate, heardFirst, kept, heardNext] : cases) {
        // Every row has its own name, so a late listener from one row cannot be heard in another.
        const auto name = PING.at(row++);
        const auto hasEntry = [&] { return std::ranges::count(Broadcaster::instance().callbacks(), name.name) == 1; };
        heard.clear();
        Actor<>&first = actor(), &second = actor(), &late = actor();
        first.addAppListener(name, [&, destroyed, addsLate] {
            heard += "first ";
            if (addsLate)
                late.addAppListener(name, [&] { heard += "late "; });
            // In either case the running listener also takes itself away, in the middle of its own
            // call.
            if (destroyed) {
                second.destroy();
                first.destroy();
            } else {
                second.removeAppListener(name);
                first.removeAppListener(name);
            }
        });
        second.addAppListener(name, [&] { heard += "second "; });

        appBroadcast(name);
        EXPECT_EQ(heard, heardFirst) << "row " << row;
        EXPECT_EQ(hasEntry(), kept) << "row " << row;
        appBroadcast(name);
        EXPECT_EQ(heard, heardNext) << "row " << row;
    }
}

// Whether a query met a crowd is settled when it is sent: one listener removing the other leaves a single answer,
// which still counts as one of several.
TEST_F(BroadcasterTest, AListenerRemovedBeforeItsTurnStillMakesSeveral) {
    constexpr Event<bool()> ASK{"Test.ASK_REMOVED"};
    Actor<>&first = actor(), &second = actor();
    bool askedAgain = false;
    std::optional<bool> askedAgainMetSeveral;
    first.addAppListener(ASK, [&] {
        // Runs before the second listener has had its turn, so that one never answers, yet it was
        // there when the query was sent.
        second.removeAppListener(ASK);
        // Asked again from within, it finds only the listener that is left.
        if (!std::exchange(askedAgain, true))
            askedAgainMetSeveral = appBroadcast(ASK).several();
        return false;
    });
    second.addAppListener(ASK, [] { return false; });

    const Answer<bool> crowd = appBroadcast(ASK);
    EXPECT_THAT(crowd.all(), ElementsAre(false));
    EXPECT_TRUE(crowd.several());
    // The only answer gathered is false, but the plain test holds because the query met two
    // listeners. Asked once more with one listener left, the same answer makes it false.
    EXPECT_TRUE(static_cast<bool>(crowd));
    EXPECT_EQ(askedAgainMetSeveral, false);

    const Answer<bool> alone = appBroadcast(ASK);
    EXPECT_FALSE(alone.several());
    EXPECT_FALSE(static_cast<bool>(alone));
}

TEST_F(BroadcasterTest, TextsFromDataFilesAreConvertedAndTrailingArgumentsMayBeLeftOut) {
    // The listener leaves out the last parameter, the callback, which none of the sends below has
    // to supply.
    actor().addAppListener(MIXED, [&](int count, const std::string& word, std::optional<bool> flag) {
        heard += std::to_string(count) + word + (flag ? *flag ? "+ " : "- " : "? ");
    });
    appBroadcast(MIXED, 1, "a");
    appBroadcast(MIXED, 2, "b", false);
    // "-3.9" is cut to -3, "true" sets the flag and the fifth text is ignored.
    Broadcaster::instance().broadcastEventWithArray("Test.MIXED", {"-3.9", "c", "true", "x", "spare"});
    // A number too large for an int becomes 0; the missing word is empty and the missing flag has
    // no value, which gives "0? ".
    Broadcaster::instance().broadcastEventWithArray("Test.MIXED", {"1e99"});
    EXPECT_EQ(heard, "1a? 2b- -3c+ 0? ");

    std::vector<std::vector<std::string>> lists;
    actor().addAppListener(Event<void(std::vector<std::string>)>{"Test.LIST"},
                           [&](const std::vector<std::string>& items) { lists.push_back(items); });
    // One text is split at its commas and keeps the empty item between two of them. With no text
    // at all the list is empty.
    Broadcaster::instance().broadcastEventWithArray("Test.LIST", {"3,12,,7"});
    Broadcaster::instance().broadcastEventWithArray("Test.LIST", {});
    EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{"3", "12", "", "7"}, {}}));
}

TEST_F(BroadcasterTest, AnInstanceEventReachesOnlyItsInstance) {
    actor().addAppListener(PING.at(4), [&] { heard += "4"; });
    appBroadcast(PING);
    appBroadcast(PING.at(5));
    // at(4) makes the name "Test.PING_4", so an event with that name spelt out reaches the same
    // listener. The plain event and number 5 do not.
    appBroadcast(NamedEvent<void()>{"Test.PING_4"});
    EXPECT_EQ(heard, "4");
}

TEST_F(BroadcasterTest, MisuseIsReported) {
    EXPECT_THROW(actor().addAppListener(Event<void()>{""}, [] {}), std::invalid_argument);

    actor().addAppListener(PING, [&] { heard += "ping"; });
    // The name is the same but the signature is not, so the listener is passed over and a single
    // error names the event.
    appBroadcast(Event<void(int)>{"Test.PING"}, 1);
    EXPECT_EQ(heard, "");
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("Test.PING")));
}

} // namespace
