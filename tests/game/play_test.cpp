/*
 * Turns each .play file in the source tree into its own test, which runs the game binary headless
 * on that file. The file list is read when the tests are registered; each test then clears its
 * data folder, starts the program through the shell, and judges it by exit status and by the word
 * "passed" in the captured output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/flow_game.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> play_files() {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(flow_test::kSource / "tests/play/plays"))
        if (e.path().extension() == ".play") out.push_back(e.path().filename().string());
    // Directory iteration has no specified order, so sorting keeps the test order the same from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
}

class PlayOnRealScenes : public ::testing::TestWithParam<std::string> {};

// Each play runs in the game binary itself, so class-wide values start fresh
// as they do for a child starting the game.
TEST_P(PlayOnRealScenes, Passes) {
    const fs::path play = flow_test::kSource / "tests/play/plays" / GetParam();
    const fs::path out = fs::path(GB_BINARY_DIR) / ("play_" + fs::path(GetParam()).stem().string() + ".txt");
    const std::string cmd = std::string(GB_BINARY_DIR) + "/app/glimmerbake --headless --data-dir " +
                            (fs::path(GB_BINARY_DIR) / "play_data" / fs::path(GetParam()).stem()).string() +
                            " --play " + play.string() + " > " + out.string() + " 2>&1";
    // Must happen before the launch, so that progress saved by an earlier run of the same play is
    // not picked up.
    fs::remove_all(fs::path(GB_BINARY_DIR) / "play_data" / fs::path(GetParam()).stem());
    const int rc = std::system(cmd.c_str());
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // system() returns -1 when the child could not be started, and WEXITSTATUS means nothing for
    // that value.
    ASSERT_NE(rc, -1);
    EXPECT_EQ(WEXITSTATUS(rc), 0) << text;
    EXPECT_NE(text.find("passed"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayOnRealScenes, ::testing::ValuesIn(play_files()), [](const auto& info) {
    std::string name = fs::path(info.param).stem().string();
    // Test names may hold only letters, digits and underscores, so "a-b" becomes "a_b". The cast
    // matters because isalnum is undefined for negative char values.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
