#include "engine/display/image.h"
#include "engine/runtime.h"
#include "engine/xml/xml_mapper.h"
#include "models/hints_list.h"
#include "playtest/sight.h"
#include "services/xml_manager.h"
#include "support/online_test.h"
#include "ui/popups/chapter_progress_bar.h"

#include <set>

namespace {

class HintPicturesTest : public OnlineTest {
protected:
    // Enough for every hint to come up.
    static constexpr int SCREENS = 200;

    void showLoadingScreen() {
        m_screen.destroy();
        m_screen = runtime().stage().add<ChapterProgressBar>();
        settle();
    }

    // Told from the pictures of the atlases by the width of its page.
    static DisplayObject* downloadedPicture() {
        return playtest::findShown([](const DisplayObject& object) {
            const auto* image = dynamic_cast<const Image*>(&object);
            return image && image->texture() && image->texture().page()->width() == 754;
        });
    }
    static bool showsDownloadedPicture() { return downloadedPicture() != nullptr; }

    size_t downloads() const { return server.requests("/tutorial_images/").size(); }

private:
    Handle<DisplayObject> m_screen;
};

TEST_F(HintPicturesTest, EveryPictureThatAHintNamesIsFetchedAndShown) {
    startOn("device", "Ann");
    std::set<std::string> unseen;
    for (const HintItem& hint : readXml<HintsList>(Game::xmlManager().getXml("hints_list")).hintArray)
        if (!hint.image.empty())
            unseen.insert("/tutorial_images/" + hint.image);

    for (int screen = 0; screen < SCREENS && !unseen.empty(); ++screen) {
        const size_t before = downloads();
        showLoadingScreen();
        game->wait(0.5);
        ASSERT_EQ(showsDownloadedPicture(), downloads() > before);
        if (downloads() > before)
            unseen.erase(server.requests("/tutorial_images/").back().target);
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

// The picture and the hint beneath it come in evenly over half a second, not at once and then slowly.
TEST_F(HintPicturesTest, APictureFadesInEvenly) {
    startOn("device", "Ann");
    DisplayObject* picture = nullptr;
    for (int screen = 0; screen < SCREENS && !picture; ++screen) {
        showLoadingScreen();
        for (int frame = 0; frame < 30 && !picture; ++frame) {
            game->step();
            picture = downloadedPicture();
        }
    }
    ASSERT_TRUE(picture);
    const double first = picture->alpha;
    game->wait(0.2);
    // Six frames of a fifteen-frame fade later.
    EXPECT_NEAR(picture->alpha, first + 6.0 / 15, 1e-6);
}

} // namespace
