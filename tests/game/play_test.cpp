#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/flow_game.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> play_files() {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(flow_test::kSource / "tests/play/plays"))
        if (e.path().extension() == ".play") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class PlayOnRealScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(PlayOnRealScenes, Passes) {
    flow_test::FlowGame g;
    gb::PlayScript play;
    std::string error;
    ASSERT_TRUE(gb::PlayScript::load(flow_test::kSource / "tests/play/plays" / GetParam(), play, error))
        << error;
    EXPECT_EQ(g->play(play), gb::PlayScript::Status::Passed) << play.failure();
    EXPECT_EQ(g->world().script_errors(), 0) << g->world().last_script_error();
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayOnRealScenes, ::testing::ValuesIn(play_files()), [](const auto& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
