/*
 * Bakes small faulty sources and checks that the failure is reported at the file and line to
 * blame. A table pairs a piece of SVG and a piece of manifest with the report they should give,
 * and one test runs through the rows. The test puts a sound drawing and a sound folder line before
 * them, so that what goes wrong comes from the row.
 */
#include "bake/kitchen.h"

#include <gmock/gmock.h>

namespace {

// Rows that expect "none" are near misses that must bake: "cat02" begins with the prefix of the
// run "cat" just as "cattle" does, but says "shares".
struct BadSource {
    const char* drawings;
    const char* manifest;
    const char* message;
};

// The drawings start on line 2 of a.svg, and the manifest on line 2 of a.art.
const BadSource BAD_SOURCES[] = {
    {"<g id='a'>\n<o></g>", "", "a.svg:3: Start-end tags mismatch"},
    {"<g id='dot'/>", "", "a.svg:2: drawing 'dot' is already defined at a.svg:1"},
    {"<g id='a'>\n<use href='#b'/></g>", "still a", "a.svg:3: unknown drawing 'b'"},
    {"<o id='a' class='inc' d='0 0 1'/>", "still a", "a.svg:2: unknown class 'inc'"},
    {"<g id='a'><use href='#a'/></g>", "still a", "a.svg:2: drawing 'a' uses itself"},
    {"<g id='a'><include href='#a'/></g>", "still a", "a.svg:2: a drawing includes itself"},
    {"<g id='a' part='hat' on='haed'/>", "still a", "a.svg:2: unknown part 'haed'"},
    {"<g id='a'><g part='p' on='q'/><g part='q' on='p'/></g>", "still a", "a.svg:2: part 'q' hangs on itself"},
    {"<g id='a'/>", "still a", "a.art:2: 'a' shows nothing"},
    {"", "stil dot", "a.art:2: unknown command 'stil'"},
    {"", "still dot pivit=1,2", "a.art:2: 'still' has no option 'pivit'"},
    {"", "still dot scale=big", "a.art:2: expected a number, not 'big'"},
    {"", "still dot show=hat", "a.art:2: unknown part 'hat'"},
    {"", "run r_ dot jig", "a.art:2: unknown motion 'jig'"},
    {"", "motion jig\n  lid r 0 9\nrun r_ dot jig", "a.art:4: unknown part 'lid', which is moved at a.art:3"},
    {"", "run r_ dot\n  self x 0@.5 1@.2", "a.art:3: times must rise"},
    {"", "run r_# dot n=11", "a.art:2: 'r_#' cannot number 11 frames in order"},
    {"", "still dot\nstill dot", "a.art:3: 'dot' is already made at a.art:2"},
    {"", "still dot\nfolder package_book_oz/textures/*/common\nstill dot", "a.art:4: 'dot' is already made at a.art:2"},
    {"", "skeleton s\nskeleton s", "a.art:3: 's' is already made at a.art:2"},
    {"", "run cat dot n=2\nstill cattle dot", "a.art:3: 'cattle' begins with the prefix of the run 'cat' at a.art:2"},
    {"", "chapter Oz1 dot\n  intro 0,0,9", "a.art:2: a storyboard has 3 'intro' lines"},
    {"", "chapter Oz1 dot", "a.art:2: a chapter needs a 'path' line"},
    {"", "chapter Oz1 dot\n  path 9,9 20,20 30,30 40,40",
     "a.art:3: the path has 4 level points, but the book gives ChapterOz1 3 levels"},
    {"", "chapter Oz1 dot\n  path 9,9 ~20,20 30,30 ~40,40 50,50\n  path 9,9 ~20,20 30,30 ~40,40 50,50",
     "a.art:4: a chapter has one 'path' line, and this one's is at a.art:3"},
    {"", "chapter Oz2 dot\n  path 9,9 ~20,20 30,30 ~40,40 50,50",
     "a.art:3: the path has 3 level points, but the "
     "book gives ChapterOz2 0 levels"},
    {"", "chapter Oz1 dot\n  path 9,9 ~20,20 30,30 ~40,40 50,50", "none"},
    {"", "run cat dot n=2\nstill cat02 dot shares", "none"},
    {"", "folder package_book_oz/ChapterOz1 package_book_oz/ChapterOz2 package_menu/textures\nstill dot", "none"},
};

TEST(ArtBake, StopsOnABadSourceWithFileAndLine) {
    for (const BadSource& source : BAD_SOURCES) {
        // A new kitchen for each row keeps the files and chapters of one out of the next.
        const Kitchen kitchen;
        kitchen.write("a.svg", std::string("<svg><o id='dot' d='0 0 4'/>\n") + source.drawings + "</svg>");
        kitchen.write("a.art", std::string("folder package_common_ingame/textures/common\n") + source.manifest);
        // Oz1 gets 3 levels, while Oz2 is not listed and so counts 0. A "~" marks a path point
        // that is no level: 9,9 ~20,20 30,30 ~40,40 50,50 has 3 levels and suits Oz1.
        kitchen.listChapter("ChapterOz1", 3);
        // Only the start has to match, so a row may leave out the end of a report. After a miss
        // the later rows are still tried.
        EXPECT_THAT(kitchen.failure(), testing::StartsWith(source.message));
    }
}

} // namespace
