/*
 * Plays one level with the bot in a session of its own and boils the game down to a RunResult. The
 * settings add to the plain game: an obstacle course must be laid between starting the session and
 * opening the level, while the monkey and the frame comparison hook into the bot and the session
 * and act as the game runs. A Failure thrown on the way ends the game, is logged and turns into
 * counts, so the caller still gets a result.
 */
#include "playtest/levels/level_run.h"

#include "engine/display/retained_frame.h"
#include "engine/runtime.h"
#include "models/level/level_definitions.h"
#include "platform/log.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/level_sight.h"
#include "playtest/bot/monkey.h"
#include "playtest/levels/obstacle_course.h"
#include "services/game.h"
#include "services/save/save_manager.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {
namespace {

// Long enough for a second summary to show itself.
constexpr double SUMMARY_WATCH = 3;

// The picture that the window shows, as it does, and the same quads drawn whole into a target of their own: where the
// window keeps its pixels, a stale one stays there for the frames to come.
void compareWithWholeFrame(std::unique_ptr<platform::GpuTexture>& whole) {
    platform::Renderer& renderer = platform::current().window().renderer();
    runtime().draw(renderer);
    // With no target set, the read below takes the window's own pixels, as drawing by areas has
    // left them.
    renderer.setTarget(nullptr);
    const platform::Bitmap byAreas = renderer.readPixels();
    // Draws the quads that the picture still holds from the draw above, on a cleared target. The
    // inner block ends the painter before the pixels are read.
    const auto drawWhole = [&] {
        {
            Painter painter(renderer, whole.get());
            renderer.setTarget(whole.get());
            renderer.clear(BLACK, 1);
            for (const PaintedQuad& quad : runtime().picture().quads())
                painter.redraw(quad);
        }
        renderer.setTarget(whole.get());
        return renderer.readPixels();
    };
    if (!whole)
        whole = renderer.createTarget(byAreas.width, byAreas.height);
    platform::Bitmap drawnWhole = drawWhole();
    // The target is kept from frame to frame, so after a resize of the window it has the old size.
    // It is then made anew and drawn once more before the pixels are compared.
    if (drawnWhole.width != byAreas.width || drawnWhole.height != byAreas.height) {
        whole = renderer.createTarget(byAreas.width, byAreas.height);
        drawnWhole = drawWhole();
    }
    if (byAreas.pixels == drawnWhole.pixels)
        return;
    // The index of the first byte that differs, at four bytes a pixel. In a picture 100 wide, byte
    // 1234 belongs to pixel 308, which is (8, 3).
    const auto differs = std::ranges::mismatch(byAreas.pixels, drawnWhole.pixels).in1 - byAreas.pixels.begin();
    throw Failure(fmt::format("frame {} differs from the frame drawn whole at ({}, {})", runtime().frameCount(),
                              differs / 4 % byAreas.width, differs / 4 / byAreas.width));
}

void play(Session& session, const std::string& levelId, const RunSettings& settings, uint64_t seed) {
    std::unique_ptr<platform::GpuTexture> whole;
    if (settings.redraws)
        session.frameRunner = [&whole] {
            runtime().step();
            compareWithWholeFrame(whole);
        };
    session.start();
    // The course changes the level's definition in place, so it has to come before the level is
    // opened below. An id without a definition skips it.
    if (LevelDefinitions* level = Game::saveManager().getLevelDefinitions(levelId); level && settings.obstacles)
        layObstacleCourse(level->chapterLevel, seed);

    Bot bot(session);
    if (settings.firstVisit)
        session.openLevel(levelId);
    else
        session.enterLevel(levelId);
    // Stays empty without the setting. It is declared outside the block because the bot's hook
    // refers to it throughout autoplay.
    std::optional<Monkey> monkey;
    if (settings.monkey) {
        monkey.emplace(session, bot, seed);
        bot.meanwhile = [&] { monkey->maybeMeddle(); };
    }
    bot.autoplay();
    session.wait(SUMMARY_WATCH);
    if (bot.summaries() != 1)
        throw Failure("the summary was asked for " + std::to_string(bot.summaries()) + " times");
}

} // namespace

RunResult runLevel(const platform::Options& options, const std::string& levelId, const RunSettings& settings) {
    RunResult result;
    {
        Session session(options);
        try {
            play(session, levelId, settings, options.seed.value_or(1));
            const std::vector<ObjectiveItem*> objectives = levelObjectives();
            for (size_t i = 0; i < objectives.size(); ++i) {
                // Objectives that the level lacks stay false; a fourth would make at() throw
                // std::out_of_range.
                result.objectives.at(i) = objectives[i]->done;
                result.won |= objectives[i]->mainObjective && objectives[i]->done;
            }
        } catch (const Failure& failure) {
            result.stalled = dynamic_cast<const Stall*>(&failure) != nullptr;
            platform::logError(failure.what());
        }
        // Read while the session still stands, and after a failure too, so a stalled game also
        // reports how far it got.
        result.frames = runtime().frameCount();
    }
    // Counted once the session is gone, so errors logged while it closes are included. A stall was
    // logged above as well and is taken off again: a stall alone gives stalled and 0 errors, any
    // other Failure alone gives 1 error.
    result.errors = static_cast<int>(platform::loggedErrors().size()) - result.stalled;
    return result;
}

} // namespace playtest
