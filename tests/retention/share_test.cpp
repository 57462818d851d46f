// Sharing a screenshot: behind the gate, the picture lands in the user's
// pictures folder (found the XDG way) under a fresh name, nothing is left
// elsewhere, and the grown-up is told where it went.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "ads/retention/ShareScreenScript_Vorn.h"
#include "ads/retention/screenshot_share.h"
#include "platform/desktop/picture_folder_share.h"
#include "platform/desktop/xdg_folders.h"
#include "platform/engine/host.h"
#include "platform/engine/visuals.h"
#include "tests/retention/retention_game.h"

using namespace retention_test;
namespace fs = std::filesystem;

namespace {

// A host that "captures" the screen the way the window does: a new PNG in the data folder.
class CapturingHost : public gb::RecordingHost {
public:
    explicit CapturingHost(fs::path dir) : dir_(std::move(dir)) {}
    // Every call writes a new file and returns its path; the share then has to move or remove that
    // file.
    std::string capture_screen() override {
        fs::path file = dir_ / ("screenshot-" + std::to_string(++shots) + ".png");
        std::ofstream out(file, std::ios::binary);
        // These few bytes are the whole file. The share accepts them as a PNG, so the tests need
        // no real picture.
        static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(kPng), sizeof kPng);
        return file.string();
    }
    // Numbers the files, and lets a test prove that no capture took place.
    int shots = 0;

private:
    fs::path dir_;
};

// HOME and the XDG variables pointed at a temp folder for the test's life.
class TempHome {
public:
    explicit TempHome(std::string_view tag) : dir(temp_dir(tag)) {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
            // The old value is copied, as the pointer from getenv may not survive the setenv calls
            // below. An unset variable is kept as nullopt, so it is not confused with one set to
            // nothing.
            const char* old = std::getenv(v);
            saved_.push_back({v, old ? std::optional<std::string>(old) : std::nullopt});
        }
        ::setenv("HOME", dir.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_PICTURES_DIR");
    }
    ~TempHome() {
        // Variables that were unset before are unset again, not set to an empty value, so later
        // tests see the environment they would have had.
        for (auto& [name, value] : saved_) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        fs::remove_all(dir);
    }
    // Writes to .config under HOME, the place looked in when XDG_CONFIG_HOME is unset. The stream
    // is a temporary, so the file is complete when this returns.
    void user_dirs(const std::string& text) {
        fs::create_directories(dir / ".config");
        std::ofstream(dir / ".config" / "user-dirs.dirs") << text;
    }
    fs::path dir;

private:
    // The names are string literals, so keeping bare pointers to them is fine.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Sorted because a directory iterator promises no order. The folder must exist, or the iterator
// throws.
std::vector<fs::path> files_under(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(Share, TheShareButtonPutsOnePictureInThePicturesFolderBehindTheGate) {
    TempHome home("share_home");
    home.user_dirs("# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    const fs::path data = temp_dir("share_data");
    // The host and the share are declared before the game, so they are destroyed after the world
    // that uses them.
    CapturingHost host(data);
    gb::PictureFolderShare share;
    RetentionGame g;
    g->world().set_host(&host);
    g->world().add_system(share);
    ASSERT_TRUE(g->load("FinalScene")) << g->world().scenes().last_error();
    g->frames(3);

    ASSERT_TRUE(g->tap("Canvas/ShareButton"));
    g->frame();
    ASSERT_NE(g.gate(), nullptr);
    EXPECT_EQ(g.gate()->purpose(), "share");
    // One miss is within the allowed tries, so the same gate stays open for the right answer
    // below.
    g.answer_wrong();
    g->frames(3);
    EXPECT_EQ(host.shots, 0) << "nothing is captured before the gate is answered";
    g.answer_right();
    g->frames(2);
    EXPECT_EQ(host.shots, 1);

    std::vector<fs::path> files = files_under(home.dir);
    ASSERT_EQ(files.size(), 2u);  // the user-dirs file and the picture
    // Chooses by folder and not by position, so the test does not depend on how the two paths
    // sort.
    const fs::path picture = files[0].parent_path() == home.dir / "Bilder" ? files[0] : files[1];
    EXPECT_EQ(picture.parent_path(), home.dir / "Bilder");
    EXPECT_EQ(picture.extension(), ".png");
    EXPECT_EQ(picture.filename().string().rfind("Glimmerbake-", 0), 0u) << picture;
    EXPECT_TRUE(files_under(data).empty()) << "the capture was moved, not copied";
    ASSERT_EQ(g.s.toasts.shown.size(), 1u);
    // The message shortens the home folder to ~, but gives the exact file name so the picture can
    // be found.
    EXPECT_EQ(g.s.toasts.shown[0], "Picture saved in ~/Bilder as " + picture.filename().string());
    ASSERT_EQ(g.s.notifier.shown.size(), 1u);
    EXPECT_EQ(g.s.notifier.shown[0].channel, "share");
    // The scene's own note says it too, for a while.
    gb::GameObject* note = g->find("Canvas/ShareNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->get_in_children<gb::Text>()->text, "Picture saved in ~/Bilder as " + picture.filename().string());
    // Half a second longer than the note stays up.
    g->run_for(ShareScreenScript_Vorn::kNoteSeconds + 0.5);
    EXPECT_EQ(g->find("Canvas/ShareNote"), nullptr);

    // A second share in the same second gets a name of its own; nothing is replaced.
    ASSERT_TRUE(g->tap("Canvas/ShareButton"));
    g->frame();
    g.answer_right();
    g->frames(2);
    EXPECT_EQ(files_under(home.dir / "Bilder").size(), 2u);
    g->world().remove_system(share);
    // This folder lies outside the temporary home, whose destructor would not remove it.
    fs::remove_all(data);
}

TEST(Share, APictureThatCannotBeSavedIsRemovedAndSaidSo) {
    TempHome home("share_fail");
    // The pictures folder is a file: nothing can go there.
    home.user_dirs("XDG_PICTURES_DIR=\"$HOME/taken\"\n");
    std::ofstream(home.dir / "taken") << "a file";
    const fs::path data = temp_dir("share_fail_data");
    CapturingHost host(data);
    gb::PictureFolderShare share;
    RetentionGame g;
    g->world().set_host(&host);
    g->world().add_system(share);
    // Called directly, without a scene or a gate, since only the saving is under test.
    gb::ShareResult r = retention::TakeScreenShot(g->world());
    EXPECT_FALSE(r.ok);
    // The capture had already been written when the saving failed, so it has to be deleted or it
    // would pile up in the data folder.
    EXPECT_TRUE(files_under(data).empty());
    ASSERT_EQ(g.s.toasts.shown.size(), 1u);
    EXPECT_NE(g.s.toasts.shown[0].find("could not be saved"), std::string::npos);
    g->world().remove_system(share);
    fs::remove_all(data);
}

TEST(Share, NotAPngIsRefused) {
    TempHome home("share_notpng");
    const fs::path data = temp_dir("share_notpng_data");
    // The name ends in .png but the content does not match, so the refusal must come from reading
    // the bytes.
    std::ofstream(data / "x.png") << "<svg/>";
    gb::PictureFolderShare share;
    gb::ShareResult r = share.share_png((data / "x.png").string());
    EXPECT_FALSE(r.ok);
    // Pictures is the fallback folder here. Its absence shows that the file was refused before any
    // folder was made.
    EXPECT_FALSE(fs::exists(home.dir / "Pictures"));
    fs::remove_all(data);
}

TEST(PicturesFolder, FoundTheXdgWay) {
    const fs::path home = "/home/ann";
    // Each case is the text of a user-dirs file and the folder it should give for that home. Only
    // a quoted value that is absolute or starts with $HOME as a whole word counts; comment lines
    // are skipped.
    struct Case {
        const char* text;
        const char* expected;  // "" = no usable line
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"  XDG_PICTURES_DIR=\"/media/photos/\"\n", "/media/photos/"},
        {"XDG_PICTURES_DIR=\"$HOME/My\\\"Pics\"\n", "/home/ann/My\"Pics"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ann"},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},     // relative: ignored
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},   // unquoted
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", ""},  // not $HOME
        {"# XDG_PICTURES_DIR=\"$HOME/old\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/a/../b\"\n", "/home/ann/b"},
        {"", ""},
    };
    // Paths compare by their parts, so a trailing slash matters: "/media/photos/" keeps its slash,
    // while "$HOME/" becomes the bare home. An escaped quote loses its backslash, and "a/../b" is
    // reduced to "b".
    for (const Case& c : cases)
        EXPECT_EQ(gb::xdg::pictures_from_user_dirs(c.text, home), fs::path(c.expected)) << c.text;
}

TEST(PicturesFolder, TheVariableWinsAndPicturesIsTheFallback) {
    TempHome home("xdg_env");
    std::string error;
    // With neither the variable nor a user-dirs file, the answer is Pictures under HOME, even
    // though that folder does not exist yet.
    EXPECT_EQ(gb::xdg::pictures_dir(error), home.dir / "Pictures");
    home.user_dirs("XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(gb::xdg::pictures_dir(error), home.dir / "Fotos");
    ::setenv("XDG_PICTURES_DIR", "/srv/pictures", 1);
    // An absolute path in the variable beats the user-dirs file, which still names Fotos.
    EXPECT_EQ(gb::xdg::pictures_dir(error), fs::path("/srv/pictures"));
    ::setenv("XDG_PICTURES_DIR", "relative/pictures", 1);
    // A relative path in the variable is ignored as if it were unset, so the file decides again.
    EXPECT_EQ(gb::xdg::pictures_dir(error), home.dir / "Fotos");
    ::unsetenv("HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    // Without HOME and the variable there is nothing to build a path from: the result is empty and
    // the reason is in error. TempHome puts HOME back afterwards.
    EXPECT_EQ(gb::xdg::pictures_dir(error), fs::path());
    EXPECT_FALSE(error.empty());
}
