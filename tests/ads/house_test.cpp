// The house network's cards on the real templates: when the close button
// comes, what closing answers. The coin shop's video button is played in the
// game binary (tests/play/plays/coin_shop_video.play).
#include <gtest/gtest.h>

#include "ads/AssignAdIds_Vorn.h"
#include "ads/HouseAdCard.h"
#include "ads/house_network.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"
#include "tests/ads/ad_game.h"

namespace {

using ads_test::AdGame;

// The constructor body runs after t is built, even though t is declared last, so it can already
// use the game. The privacy value is stored before the scene loads, and a scene that fails to load
// is reported with its own error text.
struct HouseGame {
    HouseGame() {
        t.game.store().set_int("privacy", 1);
        EXPECT_TRUE(t.game.load("MainMene")) << t.game.world().scenes().last_error();
        t.game.frames(2);
    }
    // Cards are looked up under their template name with "(Clone)" added. The result is null when
    // no such card is up, and the tests use that to check that a card has gone.
    gb::GameObject* card(const char* name) { return t.game.find(std::string(name) + "(Clone)"); }
    AdGame t{true};
};

TEST(HouseCards, AnInterstitialCardClosesOnlyOnceItsCloseButtonIsThere) {
    HouseGame h;
    h.t.game.mixer().set_clip_length("ad_close", 0.16);  // as long as the file
    ASSERT_TRUE(AssignAdIds_Vorn::instance);
    ASSERT_TRUE(h.t.layer.interstitial_loaded(ads::Net::A));
    std::vector<ads::ShowResult> answers;
    h.t.layer.show_interstitial_on(ads::Net::A, [&](ads::ShowResult r) { answers.push_back(r); });
    h.t.game.frame();
    gb::GameObject* card = h.card("ad_house_card");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->kept_across_loads());
    EXPECT_FALSE(h.t.layer.interstitial_ready());  // one full-screen ad at a time
    EXPECT_FALSE(h.t.game.find("ad_house_card(Clone)/Card/Close"));
    h.t.game.back();  // too early: the card stays
    EXPECT_TRUE(answers.empty());
    // The back press above came before the Close object existed and had no effect. After 3.1 s
    // more the button is there, and the tap must give exactly one answer.
    h.t.game.run_for(3.1);
    ASSERT_TRUE(h.t.game.tap("ad_house_card(Clone)/Card/Close"));
    EXPECT_EQ(answers, std::vector<ads::ShowResult>{ads::ShowResult::Finished});
    // One second is ample for the 0.16 s closing sound. The checks below need it to have ended by
    // itself, with no Stop recorded, after the card is gone.
    h.t.game.run_for(1);
    EXPECT_FALSE(h.card("ad_house_card"));
    EXPECT_TRUE(h.t.layer.interstitial_ready());  // the next one is loaded
    const auto& mixer = h.t.game.mixer();
    EXPECT_EQ(mixer.count(gb::RecordingMixer::Kind::Start, "ad_open"), 1u);
    EXPECT_EQ(mixer.count(gb::RecordingMixer::Kind::Start, "ad_close"), 1u);
    EXPECT_EQ(mixer.count(gb::RecordingMixer::Kind::Stop, "ad_close"), 0u);  // heard to its end
    EXPECT_EQ(h.t.game.world().script_errors(), 0) << h.t.game.world().last_script_error();
    for (ads::Net n : {ads::Net::A, ads::Net::B, ads::Net::C}) {
        auto* house = dynamic_cast<ads::HouseNetwork*>(&h.t.layer.net(n));
        // The list must hold something first, or the loop over it would pass without checking a
        // request.
        ASSERT_NE(house, nullptr);
        EXPECT_FALSE(house->requests.empty());
        for (const auto& r : house->requests) EXPECT_TRUE(r.child_directed);
    }
}

TEST(HouseCards, AVideoClosedEarlyIsSkippedAndOneWatchedToTheEndFinishes) {
    // Each round uses a fresh game. At 2.5 s the close button is there and back closes the video,
    // which gives Skipped and no reward sound. At 7.0 s nothing has been pressed, yet the answer
    // is Finished and the sound has started once.
    for (bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "watched" : "closed early");
        HouseGame h;
        std::vector<ads::ShowResult> answers;
        h.t.layer.show_video_on(ads::Net::A, [&](ads::ShowResult r) { answers.push_back(r); });
        h.t.game.run_for(watch ? 7.0 : 2.5);
        if (!watch) {
            ASSERT_TRUE(h.t.game.find("ad_house_video(Clone)/Card/Close"));
            h.t.game.back();
        }
        h.t.game.frame();
        EXPECT_EQ(answers,
                  std::vector<ads::ShowResult>{watch ? ads::ShowResult::Finished : ads::ShowResult::Skipped});
        EXPECT_EQ(h.t.game.mixer().count(gb::RecordingMixer::Kind::Start, "ad_reward"), watch ? 1u : 0u);
    }
}

TEST(HouseCards, ACardLeftForAnotherSceneStillAnswersOnce) {
    HouseGame h;
    int answers = 0;
    h.t.layer.show_interstitial_on(ads::Net::C, [&](ads::ShowResult) { ++answers; });
    h.t.game.frame();
    // The scene changes while the card is still up. The tap 3.2 s later works only if the card
    // outlived the change, and the count shows that neither the load nor the closing answered a
    // second time.
    ASSERT_TRUE(h.t.game.load("levelSelecion"));
    h.t.game.run_for(3.2);
    ASSERT_TRUE(h.t.game.tap("ad_house_card(Clone)/Card/Close"));
    h.t.game.run_for(1);
    EXPECT_EQ(answers, 1);
}

}  // namespace
