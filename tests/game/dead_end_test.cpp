// No dead ends: a copy of the game's scenes with one scene file missing or
// broken, and a play-through in the game binary showing that nothing stays
// covering the screen and the way home still works; the failure is logged
// once per request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/flow_game.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* play;
    const char* scene;  // the scene file taken away or broken
    bool broken;        // written as bad JSON instead of removed
    int failures;       // requests of it the play makes
};

std::string run_play(const Case& c, int& status) {
    const fs::path work = fs::path(GB_BINARY_DIR) / "dead_end" / fs::path(c.play).stem();
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(flow_test::kSource / "scenes", work / "scenes", fs::copy_options::recursive);
    const fs::path file = work / "scenes" / (std::string(c.scene) + ".json");
    if (c.broken)
        std::ofstream(file) << "{ \"scene\": \"" << c.scene << "\", \"objects\": [ {\"name\": ";
    else
        fs::remove(file);
    const fs::path out = work / "output.txt";
    const std::string cmd = std::string(GB_BINARY_DIR) + "/app/glimmerbake --headless --scenes-dir " +
                            (work / "scenes").string() + " --data-dir " + (work / "data").string() + " --play " +
                            (flow_test::kSource / "tests/play/dead_end" / c.play).string() + " > " +
                            out.string() + " 2>&1";
    status = std::system(cmd.c_str());
    std::ifstream in(out);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int count_lines_with(const std::string& text, const std::string& a, const std::string& b) {
    int n = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
        start = end + 1;
    }
    return n;
}

TEST(NoDeadEnd, AMissingOrBrokenSceneLeavesTheChildAWayHome) {
    const Case cases[] = {{"missing_cake_choice.play", "Cake_selection", false, 2},
                          {"broken_mixing.play", "cake_mixing", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        int status = 0;
        const std::string text = run_play(c, status);
        ASSERT_NE(status, -1);
        EXPECT_EQ(WEXITSTATUS(status), 0) << text;
        EXPECT_NE(text.find("passed"), std::string::npos) << text;
        // One line per failed request, naming the scene (and the file when it is broken).
        EXPECT_EQ(count_lines_with(text, "scene error", c.scene), c.failures) << text;
        if (c.broken) {
            EXPECT_NE(text.find(std::string(c.scene) + ".json"), std::string::npos) << text;
        }
    }
}

}  // namespace
