/*
 * Bakes a small sample, changes a source and bakes again. The number of jobs run tells what came
 * from the cache, and comparing the baked files tells whether the output changed. The last test
 * instead hands over finished documents and checks which download they are counted in. A test has
 * kitchens of its own, so no cache is shared between tests.
 */
#include "bake/kitchen.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

const std::string DRAWINGS = R"(<svg>
<o id="dot" d="0 0 4" fill="#f00>#00f"/>
<g id="bug"><box part="legR 2 0" mirror="1" d="1 0 2 8"/><use href="#dot" scatter="3 0 0 9 9"/></g>
<box id="slab" d="0 0 9 5"/>
</svg>)";

// The dot and "kick" reach the output through "bug_" alone, while the slab and its skeleton use
// neither. A change to one of the two thus leaves the slab's jobs alone.
const std::string MANIFEST = R"(motion kick n=3 loop; leg* r ~30
folder package_common/textures/common
run bug_ bug kick
still slab
folder package_menu/textures/common
skeleton slab_skeleton
armature slab
anim start; self r 0 90
)";

// Called again later in a test, this also puts back the first sources.
void writeSample(const Kitchen& kitchen) {
    kitchen.write("a.svg", DRAWINGS);
    kitchen.write("a.art", MANIFEST);
}

TEST(BakeDriver, GivesTheSameBytesWhereverAndOnHoweverManyThreads) {
    const Kitchen one, other;
    writeSample(one);
    writeSample(other);
    one.bake(1);
    other.bake(4);
    // Two empty outputs would be equal too, hence the check of the count.
    EXPECT_GT(one.baked().size(), 4u);
    EXPECT_TRUE(one.baked() == other.baked());
}

TEST(BakeDriver, ForgetsOnlyWhatItHasNotWantedForDays) {
    namespace fs = std::filesystem;
    const Kitchen kitchen;
    const auto bakeWithDot = [&](const char* colour) {
        kitchen.write("a.svg", bake::replaceAll(DRAWINGS, "#f00", colour));
        return kitchen.bake().jobsRun;
    };
    writeSample(kitchen);
    kitchen.bake();
    const std::string stranger = kitchen.cacheFolder() + "/no/notes.txt";
    bake::writeFile(stranger, "mine");
    // This comes after the stranger is written, so that file is as old as the cache entries and is
    // not spared for its age.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kitchen.cacheFolder()))
        fs::last_write_time(entry, entry.last_write_time() - std::chrono::days(30));

    // The first green bake still wants the slab's old entries and keeps them, but drops the red
    // dot's. Red must then be baked again, while the green entries, unwanted for one bake but new,
    // are still there for the last.
    EXPECT_EQ(bakeWithDot("#0f0"), 4u) << "the old entries that are still wanted stay";
    EXPECT_EQ(bakeWithDot("#f00"), 4u) << "the red dot's have gone";
    EXPECT_EQ(bakeWithDot("#0f0"), 0u);
    EXPECT_TRUE(fs::exists(stranger));
}

TEST(BakeDriver, RebakesOnlyWhatUsesAChangedSource) {
    const Kitchen kitchen;
    writeSample(kitchen);
    kitchen.bake();
    const auto before = kitchen.baked();

    // The empty line moves the drawings down without changing them.
    kitchen.write("a.svg", "\n" + DRAWINGS);
    const bake::Report idle = kitchen.bake();
    EXPECT_EQ(idle.jobsRun, 0u);
    EXPECT_EQ(idle.filesChanged, 0u);

    kitchen.write("a.svg", bake::replaceAll(DRAWINGS, "#f00", "#0f0"));
    EXPECT_EQ(kitchen.bake().jobsRun, 4u) << "the run that uses the dot, and its atlas, at both densities";
    kitchen.write("a.art", bake::replaceAll(MANIFEST, "~30", "~60"));
    EXPECT_EQ(kitchen.bake().jobsRun, 4u) << "the run that uses the motion, and its atlas, at both densities";
    EXPECT_FALSE(kitchen.baked() == before);

    // The first results are still in the cache, so going back to them costs no job.
    writeSample(kitchen);
    EXPECT_EQ(kitchen.bake().jobsRun, 0u);
    EXPECT_TRUE(kitchen.baked() == before);
}

TEST(BakeDriver, RemovesStaleFilesButKeepsAllAfterAFailure) {
    const Kitchen kitchen;
    writeSample(kitchen);
    kitchen.bake();
    const auto before = kitchen.baked();

    kitchen.write("a.art", "folder package_common/textures/common\npicture slab size=3000x2");
    EXPECT_THAT(kitchen.failure(), HasSubstr("a.art:2: 'slab' is larger than"));
    EXPECT_TRUE(kitchen.baked() == before);

    kitchen.write("a.art", "folder package_common/textures/common\nstill slab");
    kitchen.bake();
    EXPECT_FALSE(std::filesystem::exists(kitchen.bakedFolder() + "/app/package_menu"));
}

TEST(BakeDriver, SortsFilesIntoDownloadsAndCountsTheirBytes) {
    const Kitchen kitchen;
    kitchen.write("documents/package_book_wonderland/particles/shipped", "x");
    kitchen.write("documents/package_book_wonderland/audio/ChapterWonderland1/shipped", "x");
    kitchen.write("documents/package_book_oz/particles/book", "12");
    kitchen.write("documents/package_book_oz/audio/ChapterOz1/tune", "123");
    kitchen.write("documents/package_book_oz/textures/1x/ChapterOz1/game/large", "1234567");
    kitchen.write("documents/package_book_oz/textures/2x/ChapterOz1/game/small", "1");
    kitchen.write("documents/embedded/config.xml", "<a width='{{1024|640}}'/>");
    kitchen.bake();

    // Not const, because operator[] adds a missing path with an empty string, which then fails the
    // comparison.
    auto baked = kitchen.baked();
    EXPECT_TRUE(baked.contains("app/package_book_wonderland/audio/ChapterWonderland1/shipped"));
    EXPECT_TRUE(baked.contains("packages/package_book_oz/particles/book"));
    EXPECT_EQ(baked["app/embedded/phone/config.xml"], "<a width='640'/>");
    // For ChapterOz1 the tablet counts the tune's 3 bytes and the 7 of the 1x file, and the phone
    // the same 3 and the 1 of the 2x file. The book's own 2 bytes are counted apart.
    EXPECT_THAT(baked["app/embedded/tablet/download_descriptor.xml"],
                AllOf(HasSubstr(R"(id="ChapterOz1" totalBytes="10")"),
                      HasSubstr(R"(id="package_book_oz" totalBytes="2")"),
                      HasSubstr(R"(package_book_oz\textures\1x\ChapterOz1\game\large)"), Not(HasSubstr("shipped"))));
    EXPECT_THAT(baked["app/embedded/phone/download_descriptor.xml"], HasSubstr(R"(id="ChapterOz1" totalBytes="4")"));
}

} // namespace
