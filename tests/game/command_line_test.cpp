// The game binary's command line: unknown scenes, stopped plays, shots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/flow_game.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status;
    std::string output;
};

// Runs the binary through the shell in a work folder of its own and returns its exit status with
// everything it printed. The folder is wiped first, so two runs sharing a name would erase each
// other's files.
GameRun run_game(const std::string& name, const std::string& args, const std::string& play_text = "") {
    const fs::path work = fs::path(GB_BINARY_DIR) / "command_line" / name;
    fs::remove_all(work);
    fs::create_directories(work);
    std::string cmd = std::string(GB_BINARY_DIR) + "/app/glimmerbake --headless --data-dir " +
                      (work / "data").string() + " " + args;
    if (!play_text.empty()) {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the binary starts.
        std::ofstream(work / "run.play") << play_text;
        cmd += " --play " + (work / "run.play").string();
    }
    const fs::path out = work / "output.txt";
    // The order of redirections matters: stderr joins stdout only after stdout points at the file,
    // so both are captured.
    const int rc = std::system((cmd + " > " + out.string() + " 2>&1").c_str());
    std::ifstream in(out);
    // std::system returns a wait status, which has to be decoded to get the exit code; -1 means
    // the command could not be launched and is passed on as it is.
    return {rc == -1 ? -1 : WEXITSTATUS(rc),
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

TEST(CommandLine, AnUnknownSceneListsTheValidNames) {
    const GameRun r = run_game("unknown_scene", "--scene Kitchen --frames 2");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no scene \"Kitchen\""), std::string::npos) << r.output;
    for (const char* scene : {"SplashScene", "MainMene", "orderScene", "Cake_selection"})
        EXPECT_NE(r.output.find(scene), std::string::npos) << scene << "\n" << r.output;
}

TEST(CommandLine, APlayStoppedEarlyReportsTheFramesRunAndWhy) {
    struct Case {
        const char* name;
        const char* args;
        const char* play;
        const char* says;
    };
    const Case cases[] = {
        {"frame_limit", "--frames 30", "start SplashScene\nwait 5\nexpect scene MainMene\n",
         "stopped after 30 frames (the --frames limit) before the script ended, at line 2"},
        {"quit", "",
         "set privacy 1\nset rateus 1\nstart MainMene\nwait 0.2\nback\ntap YesButton\nwait 1\nexpect scene MainMene\n",
         "frames (the game was quit) before the script ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r = run_game(c.name, c.args, c.play);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        // Without a --frames limit the report must still not give -1 as the number of frames.
        EXPECT_EQ(r.output.find("stopped after -1"), std::string::npos) << r.output;
    }
}

TEST(CommandLine, AHeadlessShotSaysThereIsNothingToCapture) {
    const GameRun r = run_game("shot", "", "start SplashScene\nshot frame.png\nexpect scene SplashScene\n");
    // A shot that can't be saved is reported but does not fail the play.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("shot frame.png: not saved: this run has no window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("passed"), std::string::npos) << r.output;
}

}  // namespace
