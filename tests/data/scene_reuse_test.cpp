// A scene file is parsed once and its document kept for the next build of the
// same file, as long as the file's bytes stay the same: a file rewritten in
// place (same name, same size, within the same clock tick) builds from its
// new text, broken or not.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "tests/data/kitchen_scripts.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

class ScratchScene {
public:
    ScratchScene() {
        std::string pattern = (fs::temp_directory_path() / "gb-reuse-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        dir_ = pattern;
    }
    ~ScratchScene() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    ScratchScene(const ScratchScene&) = delete;
    ScratchScene& operator=(const ScratchScene&) = delete;

    const fs::path& dir() const { return dir_; }
    void write(const std::string& text) const { std::ofstream(dir_ / "pantry.json", std::ios::binary) << text; }

private:
    fs::path dir_;
};

std::string pantry(const std::string& count) {
    return R"({"objects": [{"name": "a", "scripts": [{"class": "Pantry", "fields": {"count": )" + count + "}}]}]}";
}

TEST(SceneReuse, ARewrittenFileBuildsFromItsNewText) {
    ScratchScene scratch;
    SceneData data(scratch.dir());
    auto count_after_build = [&](std::string& error) {
        World world(data.registry);
        SceneContent content;
        if (!data.source.build(world, "pantry", content, error)) return -1;
        return content.roots.at(0)->get<Pantry>()->count;
    };
    struct Step {
        std::string count;  // all of one length, so the file's size never changes
        int expected;       // -1: the build fails
        const char* error;
    };
    const Step steps[] = {
        {"1", 1, ""},
        {"1", 1, ""},  // the same bytes again: the kept document
        {"2", 2, ""},
        {"x", -1, "scenes/pantry.json: line 1, column 80: syntax error while parsing value - invalid literal; "
                  "last read: '\"count\": x'"},
        {"1", 1, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("count " + step.count);
        scratch.write(pantry(step.count));
        std::string error;
        EXPECT_EQ(count_after_build(error), step.expected);
        EXPECT_EQ(error, step.error);
    }
}

}  // namespace
}  // namespace gb::test
