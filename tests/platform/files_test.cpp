/*
 * Checks, on real files in a temporary folder, how paths in storage and in the application are
 * read, listed, written and removed, and then how a settings file is parsed. A stored file hides
 * an installed one of the same name, and writing and removing touch storage alone. A second Files
 * object, rooted one level higher, plants what the first must find or must not reach. Failures
 * come back as false or as no value, in places with a text saying why.
 */
#include "platform/files.h"
#include "platform/settings.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using testing::ElementsAre;

class FilesTest : public testing::Test {
protected:
    // Declared first, because the members below build their folders from its name as they are
    // initialised.
    TemporaryFolder root;
    Files files{root.name() + "/app", root.name() + "/storage", root.name() + "/packages"};
    // Writes anywhere below the root.
    Files installer{"", root.name(), ""};
};

TEST_F(FilesTest, StoredFilesHideInstalledOnesWhichAreNeverChanged) {
    for (const char* name : {"packages/book/a.xml", "packages/book/b.xml", "packages/book/deep/c.xml"})
        ASSERT_TRUE(installer.write(inStorage(name), "installed"));
    ASSERT_TRUE(files.write(inStorage("book/b.xml"), "stored"));

    EXPECT_EQ(files.read(inStorage("book/a.xml")), "installed");
    EXPECT_EQ(files.read(inStorage("book/b.xml")), "stored");
    // One level only, so deep/c.xml is left out, and b.xml appears once although both folders hold
    // it.
    EXPECT_THAT(files.list(inStorage("book/")), ElementsAre(inStorage("book/a.xml"), inStorage("book/b.xml")));
    EXPECT_EQ(files.listTree(inStorage("book")).back(), inStorage("book/deep/c.xml"));
    EXPECT_THAT(files.listTree(inApplication("book")), ElementsAre());
    EXPECT_EQ(files.read(inStorage("book")), std::nullopt);

    // Removing reaches stored files only: a.xml exists just as an installed one, so this fails,
    // while removing b.xml uncovers the installed copy.
    EXPECT_FALSE(files.remove(inStorage("book/a.xml")));
    EXPECT_TRUE(files.remove(inStorage("book/b.xml")));
    EXPECT_EQ(files.read(inStorage("book/b.xml")), "installed");
}

TEST_F(FilesTest, AFailureAtAnyStepKeepsTheOldFileWhole) {
    const Path save = inStorage("saves/save.xml");
    ASSERT_TRUE(files.write(save, "the old one"));
    // The rename comes last and is what replaces the old file, so a failure at any of the four
    // leaves the old text in place.
    for (const WriteStep step : {WriteStep::OPEN, WriteStep::WRITE, WriteStep::SYNC, WriteStep::RENAME}) {
        files.failsAt = step;
        EXPECT_FALSE(files.write(save, "new"));
        EXPECT_EQ(files.read(save), "the old one");
    }
    // A write that leaves the disk to flush() has only that to fail.
    files.failsAt = WriteStep::SYNC;
    EXPECT_TRUE(files.write(save, "unflushed", false));
    // failsAt holds until it is reset, so flush() fails too; once reset, it can be called again
    // and succeeds.
    EXPECT_FALSE(files.flush());
    files.failsAt.reset();
    EXPECT_TRUE(files.flush());
    EXPECT_TRUE(files.write(save, "new"));
    EXPECT_EQ(files.read(save), "new");
    // The parent is a file here, so no folder can be made for the new one.
    EXPECT_FALSE(files.write(save / "below_a_file", "new"));
}

TEST_F(FilesTest, NoPathLeavesItsFolder) {
    ASSERT_TRUE(installer.write(inStorage("secret"), "x"));
    // Two dots that merely begin a name are allowed; only a whole part of the path that is ".."
    // leads upwards.
    ASSERT_TRUE(files.write(inStorage("a/..b"), "x"));
    // The second goes down one folder and up two, ending beside storage. The third is absolute,
    // and joining it to a folder with std::filesystem would discard that folder.
    for (const std::string& path : {std::string("../secret"), std::string("a/../../secret"), root.name() + "/secret"}) {
        EXPECT_FALSE(files.exists(inStorage(path))) << path;
        EXPECT_FALSE(files.write(inStorage(path), "y")) << path;
        EXPECT_FALSE(files.remove(inStorage(path))) << path;
    }
    EXPECT_FALSE(files.write(inApplication("a"), "y"));
}

TEST_F(FilesTest, OnlyARegularFileIsReadSoThatAPipeCannotHoldTheGameUp) {
    ASSERT_TRUE(files.write(inStorage("folder/a.xml"), "x"));
    // Opening a pipe for reading normally blocks until someone writes, so without the check this
    // test would hang, not fail.
    ASSERT_EQ(::mkfifo((root.name() + "/storage/pipe.xml").c_str(), 0600), 0);
    for (const char* name : {"pipe.xml", "folder"}) {
        std::string fault;
        EXPECT_EQ(files.read(inStorage(name), &fault), std::nullopt) << name;
        EXPECT_EQ(fault, "it is not a regular file") << name;
    }
    std::string fault;
    EXPECT_EQ(readNativeFile(root.name() + "/none", &fault), std::nullopt);
    EXPECT_EQ(fault, "No such file or directory");
}

// A link planted at the name a write goes through first must not carry the bytes outside, nor be put in the file's
// place.
TEST_F(FilesTest, AWriteNeverFollowsALinkAtItsTemporaryName) {
    const std::string outside = root.name() + "/outside.txt";
    ASSERT_TRUE(installer.write(inStorage("outside.txt"), "the victim"));
    const std::string storage = root.name() + "/storage/";
    ASSERT_TRUE(files.write(inStorage("saves/save.xml"), "old"));
    // One file that is replaced and one that is new, whose folder has to be made before the link
    // can be put there.
    for (const char* name : {"saves/save.xml", "downloads/new.ogg"}) {
        std::filesystem::create_directories(storage + std::filesystem::path(name).parent_path().native());
        // The suffix must be the one the write uses for its temporary name, or the link lies in
        // nobody's way.
        ASSERT_EQ(::symlink(outside.c_str(), (storage + name + ".unfinished").c_str()), 0) << name;
        EXPECT_TRUE(files.write(inStorage(name), "new")) << name;
        EXPECT_EQ(files.read(inStorage(name)), "new") << name;
        EXPECT_FALSE(std::filesystem::is_symlink(storage + name)) << name;
    }
    EXPECT_EQ(readNativeFile(outside), "the victim");
}

// A huge file, a sparse one say, would take all memory before anything could be made of it.
TEST_F(FilesTest, AFileAboveTheBoundIsNotRead) {
    ASSERT_TRUE(files.write(inStorage("huge.xml"), "x"));
    // Lengthens the file without writing its content, so it needs hardly any room on disk.
    ASSERT_EQ(::truncate((root.name() + "/storage/huge.xml").c_str(), Files::MAX_READ_BYTES + 1), 0);
    std::string fault;
    EXPECT_EQ(files.read(inStorage("huge.xml"), &fault), std::nullopt);
    // 64 * 1024 * 1024 bytes. The bound itself is still allowed, as the last read shows.
    EXPECT_EQ(fault, "it is larger than 67108864 bytes");
    ASSERT_EQ(::truncate((root.name() + "/storage/huge.xml").c_str(), Files::MAX_READ_BYTES), 0);
    EXPECT_EQ(files.read(inStorage("huge.xml"))->size(), Files::MAX_READ_BYTES);
}

TEST(Settings, TheFileOverridesOnlyWhatItNames) {
    // One object for all the reads, so anything a refused file left behind would show further
    // down.
    Settings settings;
    EXPECT_THAT(settings.read("<Settings>\n<a></Settings>"), ElementsAre(StartsWith("2: ")));
    EXPECT_THAT(settings.read("<Settings><backendhost/>\n<socialHost>s.test</socialHost></Settings>"),
                ElementsAre("1: there is no setting <backendhost>",
                            "2: <socialHost>: s.test does not begin with http:// or https://, and is ignored"));
    // A port ends at 65535, so 99999 is refused although the rest of the address is well formed.
    EXPECT_THAT(settings.read("<Settings><backendHost>http://b.test:99999</backendHost>\n"
                              "<probeUrl>http://a b</probeUrl></Settings>"),
                ElementsAre(StartsWith("1: <backendHost>: http://b.test:99999 is not a web address: Port number"),
                            "2: <probeUrl>: http://a b is not a web address: Bad hostname, and is ignored"));
    EXPECT_THAT(settings.read("<!-- hosts -->\n<settings><backendHost>https://b.test</backendHost></settings>"),
                ElementsAre("2: the root is <settings>, not <Settings>; the file is ignored"));
    EXPECT_FALSE(settings.anyHostSet());
    EXPECT_THAT(settings.read("<Settings><backendHost> https://b.test/ </backendHost></Settings>"), IsEmpty());
    // Spaces around the value and the slash at its end are dropped. The probed page is then the
    // host with a slash, as the probeUrl above was refused.
    EXPECT_EQ(settings.backendHost, "https://b.test");
    EXPECT_EQ(settings.pageToProbe(), "https://b.test/");
    EXPECT_EQ(settings.saveCipherKey, Settings{}.saveCipherKey);
}

} // namespace
} // namespace platform
