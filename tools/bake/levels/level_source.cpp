/*
 * Turns a chapter's text into one LevelSource for each of its levels. parseLevels sorts the
 * statements into the chapter's own and those of each level, then gives each level a fresh
 * LevelBuilder that applies the chapter's statements first and the level's after them. A verb
 * picks the builder method, which checks the words and writes to the shared m_level; later
 * statements replace, amend or add to what earlier ones left there, depending on the verb. Source
 * locations are stored next to the values for the checks that run on finished levels.
 */
#include "bake/levels/level_source.h"

#include "bake/levels/goal_kinds.h"
#include "bake/levels/level_words.h"
#include "bake/levels/slot_rules.h"
#include "bake/rings.h"
#include "engine/strings.h"
#include "models/lookup.h"
#include "models/powerups.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/core.h>

namespace bake {
namespace {

constexpr size_t ANY = SIZE_MAX;
constexpr int BOSS_HEALTH = 200;
constexpr std::string_view BOSS_PACKAGE = "duv.uvovozavoriruvireri.duzerovez.components.bonus.";

// Slot ids run from 0 and equal the index in the list, which slots() and the level checks rely on
// to reach a slot or its location by id. The tablet's slot count sets the ids for both devices,
// and coordinates are rounded to whole pixels, so 12.5 becomes 13.
SlotRing bareRing(rings::Ring (*shape)(Device)) {
    const auto pixel = [](double value) { return static_cast<int>(std::lround(value)); };
    SlotRing ring;
    for (int id = 0; id < shape(Device::TABLET).slotCount(); ++id) {
        const rings::Point tablet = shape(Device::TABLET).slot(id);
        const rings::Point phone = shape(Device::PHONE).slot(id);
        ring.slot.push_back(
            {.id = id, .x = pixel(tablet.x), .y = pixel(tablet.y), .x2 = pixel(phone.x), .y2 = pixel(phone.y)});
    }
    return ring;
}

void requireGem(const LevelWords& line, const std::string& name) {
    if (!GemIds::find(name))
        line.fail(fmt::format("there is no gem \"{}\"", name));
}

void requireSpecialGem(const LevelWords& line, const std::string& id) {
    if (std::ranges::count(Powerups::SPECIAL_GEMS, id) == 0)
        line.fail(fmt::format("there is no power-up \"{}\"", id));
}

/// The seven rows of a picture of the board, top first.
const std::vector<std::string>& rowsOf(const LevelWords& line) {
    line.expect(BOARD_SIZE, BOARD_SIZE, "and seven rows");
    for (const std::string& row : line.words)
        if (row.size() != BOARD_SIZE)
            line.fail(fmt::format("the row \"{}\" is not seven cells long", row));
    return line.words;
}

/// "1-3,hop" is 1, 2, 3 and "hop".
std::vector<std::string> slotArguments(const LevelWords& line, std::string_view written) {
    // An empty item stays as an empty argument, so those after it keep their places, which slot
    // rules refer to by index. Numbers are written out afresh by to_string, the form that the
    // level checks compare slot ids with.
    std::vector<std::string> arguments;
    for (const std::string& item : strings::split(written)) {
        if (item.empty() || item == "hop")
            arguments.push_back(item);
        else
            for (const int number : line.range(item))
                arguments.push_back(std::to_string(number));
    }
    return arguments;
}

/// Builds one level from the chapter's statements and then its own.
class LevelBuilder {
public:
    LevelBuilder(books::Chapter chapter, int number, bool last, const Location& start, const Phrases& phrases)
        : m_chapter(chapter), m_phrases(phrases) {
        // Until a statement for the odds, the board or a slot turns up, its location is the
        // level's own line, so a complaint about something left out still has a place to point at.
        m_level = {.id = books::levelId(chapter.id(), number),
                   .last = last,
                   .start = start,
                   .oddsLine = start,
                   .boardLine = start};
        m_level.file.spacePoints = {bareRing(rings::border), bareRing(rings::garden)};
        m_level.borderLines.assign(rings::BORDER_SLOTS, start);
        m_level.gardenLines.assign(rings::GARDEN_SLOTS, start);
        settings().id = number;
        settings().destroyableLayer.data.assign(BOARD_SIZE * BOARD_SIZE, "0");
    }

    // Takes a copy, because the methods take options out of the line and the chapter's lines are
    // applied again to the next level. An option that is still there after the method has run is
    // an error, which catches misspelt ones.
    void apply(LevelWords line) {
        static const std::map<std::string, void (LevelBuilder::*)(LevelWords&)> VERBS = {
            {"moves", &LevelBuilder::limit},   {"time", &LevelBuilder::limit},        {"meter", &LevelBuilder::meter},
            {"odds", &LevelBuilder::odds},     {"offer", &LevelBuilder::offer},       {"grid", &LevelBuilder::grid},
            {"script", &LevelBuilder::script}, {"tutorial", &LevelBuilder::tutorial}, {"define", &LevelBuilder::define},
            {"goal", &LevelBuilder::goal},     {"board", &LevelBuilder::board},       {"bricks", &LevelBuilder::bricks},
            {"border", &LevelBuilder::slots},  {"garden", &LevelBuilder::slots},      {"boss", &LevelBuilder::boss},
        };
        const auto verb = VERBS.find(line.verb);
        if (verb == VERBS.end())
            line.fail(fmt::format("a level has no \"{}\"", line.verb));
        (this->*verb->second)(line);
        line.refuseUntakenOptions();
    }

    LevelSource finish() { return std::move(m_level); }

private:
    struct DefinedGoal {
        const GoalKind* kind;
        std::string icon;
    };

    ChapterLevel& settings() { return m_level.file.chapterLevel; }

    // Sets one limit and clears the other, so the last statement wins: after the chapter's "moves
    // 20", a level's "time 90" leaves 0 moves and a time of 90.
    void limit(LevelWords& line) {
        line.expect(1, 1, "NUMBER");
        const int amount = line.number(line.words[0]);
        settings().moves = line.verb == "moves" ? amount : 0;
        settings().time = line.verb == "time" ? amount : 0;
    }

    void meter(LevelWords& line) {
        line.expect(1, 1, "GEMS, or meter hidden");
        settings().hideBar = line.words[0] == "hidden";
        if (!settings().hideBar)
            settings().bonusGemReq = line.number(line.words[0]);
    }

    void odds(LevelWords& line) {
        m_level.oddsLine = line.source;
        std::vector<GemOdd>& rows = settings().spawnOdds.gems;
        for (const std::string& word : line.words) {
            const std::vector<std::string> parts = strings::split(word, ':');
            if (parts.size() != 2)
                line.fail(fmt::format("expected GEM:WEIGHT, not \"{}\"", word));
            requireGem(line, parts[0]);
            // A row for the same gem is replaced, and a weight of 0 just removes it. If the
            // chapter says red:10 blue:5, a level's red:0 leaves blue:5 alone, so a level need
            // state only its differences.
            std::erase_if(rows, [&](const GemOdd& row) { return row.type == parts[0]; });
            // What falls in during the bonus game turns into the book's gem afterwards.
            const bool bonus = GemIds::getGemId(parts[0]) == GemIds::BONUS;
            if (const int weight = line.number(parts[1]); weight > 0)
                rows.push_back({parts[0], weight, std::string(bonus ? GemIds::name(m_chapter.book->gem) : "")});
        }
    }

    void offer(LevelWords& line) {
        line.expect(3, 3, "and three power-ups, the recommended one marked with *");
        settings().powerupsArray.clear();
        settings().recommendedPowerup.clear();
        for (const std::string& word : line.words) {
            const std::string id = "powerup_" + word.substr(0, word.find('*'));
            requireSpecialGem(line, id);
            settings().powerupsArray.push_back(id);
            if (word.ends_with('*'))
                settings().recommendedPowerup = id;
        }
    }

    void grid(LevelWords& line) {
        line.expect(2, 2, "PICTURE #rrggbb");
        const std::string& colour = line.words[1];
        if (colour.size() != 7 || colour.find_first_not_of("0123456789abcdef", 1) != colour.npos)
            line.fail(fmt::format("\"{}\" is no #rrggbb", colour));
        settings().blockGrid = line.words[0];
        settings().bloackGridOutline = strings::toInt("0x" + colour.substr(1));
    }

    void script(LevelWords& line) {
        line.expect(0, 1, "VARIANT[,NUMBER...]");
        // Without words this stores an empty text, with which a level can drop the chapter's
        // script.
        settings().chapterArgs = strings::join(line.words);
    }

    void tutorial(LevelWords& line) {
        line.expect(1, 1, "NAME");
        settings().tutorialTrigger = "TutorialManager." + line.words[0];
    }

    static const GoalKind& kindNamed(const LevelWords& line, const std::string& name) {
        const GoalKind* kind = findBy(GOAL_KINDS, &GoalKind::name, name);
        if (!kind)
            line.fail(fmt::format("the game does not count \"{}\"", name));
        return *kind;
    }

    // A name has to be defined ahead of the goal that uses it, since goal() looks it up at once.
    // The definitions live in the builder, so one made in a level does not reach the next level.
    void define(LevelWords& line) {
        line.expect(2, 3, "NAME KIND [ICON]");
        const GoalKind& kind = kindNamed(line, line.words[1]);
        m_defined[line.words[0]] = {&kind, line.words.size() > 2 ? line.words[2] : kind.icon};
    }

    std::string requirePhrase(const LevelWords& line, const std::string& key) const {
        if (!m_phrases.contains(key))
            line.fail(fmt::format("there is no phrase \"{}\"", key));
        return key;
    }

    void goal(LevelWords& line) {
        line.expect(2, 2, "KIND TARGET [stars=N]");
        const std::string& name = line.words[0];
        if (!m_defined.contains(name))
            m_defined[name] = {&kindNamed(line, name), kindNamed(line, name).icon};
        const auto& [kind, icon] = m_defined[name];
        const int target = line.number(line.words[1]);
        // The phrase goes by the defined name, while the type below goes by the kind. The singular
        // is used for a target of 1 if the phrases have one, so "gem_red" with 1 may give
        // "objective_gem_red_one".
        const std::string phrase = "objective_" + name;
        const bool singular = target == 1 && m_phrases.contains(phrase + "_one");

        std::vector<ObjectiveItem>& goals = settings().objectiveList.elements;
        // The first goal stated is the main one. Ids are a letter for the place, the chapter's
        // number and the level's: in chapter 2, level 5 has a25, b25 and c25.
        const bool main = goals.empty();
        goals.push_back({
            .id = fmt::format("{:c}{}{}", 'a' + goals.size(), m_chapter.number, settings().id),
            .stars = line.takeNumber("stars", 1),
            .type = std::string(OBJECTIVE_PREFIX) + kind->name,
            .mainObjective = main,
            .descriptionText = requirePhrase(line, singular ? phrase + "_one" : phrase),
            .descriptionArgs = {std::to_string(target)},
            .value = target,
            .icon = icon,
            .progressTag = main && kind->countsDown ? ObjectiveItem::PROGRESS_DECREMENT : "",
        });
        m_level.goalLines.push_back(line.source);
    }

    /// A letter's option, such as R=red@powerup_bomb, adds it to the legend.
    static std::map<char, std::string> legendOf(LevelWords& line) {
        std::map<char, std::string> legend = {{'.', "r"},     {'1', "r"},    {'2', "r"},    {'_', "hole"},
                                              {'X', "block"}, {'W', "wall"}, {'O', "rock"}, {'L', "locked"}};
        // Walks through the letters of the picture, not through the options, so an option for a
        // letter that is not in it stays untaken and apply() refuses it. A letter's option
        // replaces its built-in meaning; when the letter comes up again, the legend already has
        // it.
        for (const char letter : strings::join(line.words, "")) {
            if (const std::optional<std::string> cell = line.take({letter})) {
                const std::vector<std::string> parts = strings::split(*cell, '@');
                requireGem(line, parts[0]);
                if (parts.size() > 1)
                    requireSpecialGem(line, parts[1]);
                legend[letter] = *cell;
            }
            if (!legend.contains(letter))
                line.fail(fmt::format("nothing says what '{}' stands for", letter));
        }
        return legend;
    }

    void board(LevelWords& line) {
        m_level.boardLine = line.source;
        const std::map<char, std::string> legend = legendOf(line);
        GemBoard& board = settings().gemBoard.emplace();
        for (const std::string& row : rowsOf(line)) {
            std::vector<std::string> cells;
            for (const char letter : row)
                cells.push_back(legend.at(letter));
            board.rows.push_back({static_cast<int>(board.rows.size()), strings::join(cells)});
        }
        // The same picture is read again for its 1 and 2 cells, and the other letters become "0".
        // A board therefore resets the bricks, and a bricks statement has to come after it to have
        // an effect.
        bricks(line);
    }

    void bricks(LevelWords& line) {
        std::vector<std::string>& data = settings().destroyableLayer.data;
        data.clear();
        const std::vector<std::string>& rows = rowsOf(line);
        // The picture has its top row first, but the layer starts with the bottom row: the first
        // cell of the top row ends up at index 42, that of the bottom row at 0.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            for (const char letter : *row)
                data.emplace_back(1, letter == '1' || letter == '2' ? letter : '0');
    }

    void slots(LevelWords& line) {
        line.expect(1, ANY, "TYPE [score=N] SLOT[(ARGUMENTS)]..., or none");
        // Both words give an empty type. "none" on its own touches no slot, but its presence makes
        // overridden() drop the chapter's slots of this ring.
        const std::string type = line.words[0] == "bare" || line.words[0] == "none" ? "" : line.words[0];
        const Ring ring = line.verb == "border" ? Ring::BORDER : Ring::GARDEN;
        const SlotRule* rule = findSlotRule(ring, type);
        if (!rule && !type.empty())
            line.fail(fmt::format("\"{}\" cannot stand in the {}", type, line.verb));

        SpacePoints& points = m_level.file.spacePoints;
        std::vector<Slot>& slots = (ring == Ring::BORDER ? points.borderSpace : points.gardenSpace).slot;
        std::vector<Location>& lines = ring == Ring::BORDER ? m_level.borderLines : m_level.gardenLines;
        const int score = line.takeNumber("score", rule ? rule->score : 0);
        for (size_t index = 1; index < line.words.size(); ++index) {
            const std::string& word = line.words[index];
            // For "3-5(1-3,hop)" the bracket is at 3, and slots 3, 4 and 5 each get the arguments
            // 1, 2, 3 and hop. Without a closing bracket the whole word is the range.
            const size_t open = word.ends_with(')') ? word.find('(') : word.npos;
            const std::string arguments = open == word.npos ? "" : word.substr(open + 1, word.size() - open - 2);
            for (const int id : line.range(word.substr(0, open))) {
                if (id >= std::ssize(slots) || !slots[id].type.empty())
                    line.fail(fmt::format("the {} has no free slot {}", line.verb, id));
                slots[id].type = type;
                slots[id].score = score;
                slots[id].argsArray = slotArguments(line, arguments);
                lines[id] = line.source;
            }
        }
    }

    void boss(LevelWords& line) {
        line.expect(1, ANY, "NAME pivot=X,Y [class=C] [health=N] [hit=PREFIX[,X,Y]] ...");
        if (!m_level.last)
            line.fail("only a chapter's last level has a boss");
        const std::string book = std::string(m_chapter.book->package).substr(std::strlen("package_book_"));
        BonusConfig& bonus = m_level.file.bonusConfig.emplace();
        bonus.title = requirePhrase(line, fmt::format("{}Chapter{}BonusTitle", book, m_chapter.number));

        BonusCharacterConfig& boss = bonus.characterConfig;
        const std::optional<std::string> subclass = line.take("class");
        boss.classPath = std::string(BOSS_PACKAGE) + (subclass ? "character." + *subclass : "BonusCharacter");
        boss.name = strings::join(line.words, " ");
        boss.health = line.takeNumber("health", BOSS_HEALTH);
        const std::string pivot = line.take("pivot").value_or("");
        boss.hit = bossRun(line, "hit", pivot);
        boss.idle = bossRun(line, "idle", pivot);
        boss.win = bossRun(line, "win", pivot);
        boss.lose = bossRun(line, "lose", pivot);
    }

    BonusCharacterAnimatoinConfig bossRun(LevelWords& line, const char* state, const std::string& pivot) const {
        // The subtraction gives the book's place in the list, so the chapter's book has to point
        // into books::all(). Book 2, chapter 3 and "hit" make "b02ch03_bonus_hit_".
        const auto bookNumber = m_chapter.book - books::all().data() + 1;
        const std::string usual = fmt::format("b{:02}ch{:02}_bonus_{}_", bookNumber, m_chapter.number, state);
        const std::string run = line.take(state).value_or(usual);
        // With pivot=40,60, "hit=foo" becomes "foo,40,60", while "hit=foo,10,20" stays as it is.
        // If neither gives a pivot there are fewer than three parts and the statement fails.
        const std::vector<std::string> parts = strings::split(run.find(',') == run.npos ? run + "," + pivot : run);
        if (parts.size() != 3)
            line.fail(fmt::format("the boss's {} needs a pivot: X,Y", state));
        return {parts[0], line.number(parts[1]), line.number(parts[2])};
    }

    books::Chapter m_chapter;
    const Phrases& m_phrases;
    std::map<std::string, DefinedGoal> m_defined;
    LevelSource m_level;
};

/// A level that says anything of these lists drops all that the chapter said of them.
bool overridden(const LevelWords& chapterLine, const std::vector<LevelWords>& own) {
    const std::string& verb = chapterLine.verb;
    // Slots and goals add up, so the chapter's would fill places or count as extra goals next to
    // the level's. The other verbs need no such rule, because their methods replace or amend what
    // is there.
    return (verb == "border" || verb == "garden" || verb == "goal") && findBy(own, &LevelWords::verb, verb);
}

} // namespace

std::vector<LevelSource> parseLevels(const std::string& file, std::string_view text, books::Chapter chapter,
                                     const Phrases& phrases) {
    // The chapter's own statements come first, so a level's number is its place here.
    std::vector<std::vector<LevelWords>> sections(1);
    // The first entry is a filler for the chapter's section, so that starts and sections share the
    // level number as index.
    std::vector<Location> starts(1);
    for (const Statement& statement : statementsOf(file, text)) {
        LevelWords line(statement);
        if (line.verb != "level") {
            sections.back().push_back(std::move(line));
            continue;
        }
        // Levels have to be numbered 1, 2, 3 without gaps; the number expected is the count of
        // sections so far.
        if (line.words != std::vector{std::to_string(sections.size())})
            line.fail(fmt::format("expected: level {}", sections.size()));
        sections.emplace_back();
        starts.push_back(line.source);
    }

    std::vector<LevelSource> levels;
    for (size_t number = 1; number < sections.size(); ++number) {
        // The last level is the one whose number plus 1 equals the number of sections: with three
        // levels there are four sections, and level 3 is last.
        LevelBuilder builder(chapter, static_cast<int>(number), number + 1 == sections.size(), starts[number], phrases);
        for (const LevelWords& line : sections.front())
            if (!overridden(line, sections[number]))
                builder.apply(line);
        for (const LevelWords& line : sections[number])
            builder.apply(line);
        levels.push_back(builder.finish());
    }
    return levels;
}

} // namespace bake
