// Valid scene data loads as written: the tree, transforms, tags, activity,
// script fields of every kind, references by path and to templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/button.h"
#include "platform/engine/visuals.h"
#include "tests/data/kitchen_scripts.h"

namespace gb::test {
namespace {

// The order of the members matters. world needs the registry in data, and the initializer of check
// fills content, so content has to be built before it. Destruction runs backwards, so the objects
// in content go before the world they were built in.
struct Kitchen {
    SceneData data;
    World world{data.registry};
    SceneContent content;
    SceneCheck check = data.source.build_file(world, fixture_scenes() / "kitchen.json", content);

    // Returns the first root of that name. When there is none an exception, not a null, ends the
    // test, and GoogleTest reports it as a failure.
    GameObject& root(const std::string& name) {
        for (auto& r : content.roots)
            if (r->name() == name) return *r;
        throw std::runtime_error("no root " + name);
    }
    GameObject& at(const std::string& path) {
        // Splits at the first slash: "kitchen/shelf/jar_spot" becomes root kitchen and child path
        // shelf/jar_spot. Without a slash, slash is npos and substr gives the whole path. Unlike
        // World::find, this also reaches inactive objects.
        auto slash = path.find('/');
        GameObject& r = root(path.substr(0, slash));
        if (slash == std::string::npos) return r;
        GameObject* o = r.find_child(path.substr(slash + 1));
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
};

TEST(KitchenScene, KitchenHasNoErrors) {
    Kitchen k;
    EXPECT_TRUE(k.check.errors.empty()) << k.check.errors.front();
    EXPECT_EQ(k.check.scene, "kitchen");
}

TEST(KitchenScene, TreeTransformsTagsAndActivity) {
    Kitchen k;
    // Roots and children are looked up by index, which tests their order as well as their names.
    ASSERT_EQ(k.content.roots.size(), 2u);
    EXPECT_EQ(k.content.roots[0]->name(), "kitchen");
    EXPECT_EQ(k.content.roots[1]->name(), "ui");
    GameObject& kitchen = k.at("kitchen");
    ASSERT_EQ(kitchen.child_count(), 3u);
    EXPECT_EQ(kitchen.child(0)->name(), "shelf");
    EXPECT_EQ(kitchen.child(1)->name(), "oven");
    EXPECT_EQ(kitchen.child(2)->name(), "counter");
    EXPECT_EQ(kitchen.position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(kitchen.rotation(), 30);
    EXPECT_EQ(kitchen.scale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(k.at("kitchen/shelf").position(), (Vec3{0, 3, -1}));
    // These are local values: the parent is scaled by 2 and turned by 30, yet oven reads 1 and 0.
    EXPECT_EQ(k.at("kitchen/oven").scale(), (Vec3{1, 1, 1}));  // defaults
    EXPECT_FLOAT_EQ(k.at("kitchen/oven").rotation(), 0);
    EXPECT_EQ(kitchen.tag(), "Room");
    EXPECT_EQ(k.at("kitchen/oven").tag(), "Hot");
    EXPECT_EQ(k.at("kitchen/shelf").tag(), "Untagged");
    EXPECT_FALSE(k.at("kitchen/shelf/jar_spot").active_self());
    EXPECT_TRUE(k.at("kitchen/shelf").active_self());
    EXPECT_FALSE(k.at("ui").active_self());
    EXPECT_FALSE(k.at("ui/start").active());
    EXPECT_EQ(k.at("ui").get<Canvas>()->order, 2);
    EXPECT_EQ(k.at("ui/start").get<UiImage>()->picture, "button_start");
    EXPECT_FALSE(kitchen.live());  // built, not yet part of a running scene
}

TEST(KitchenScene, ScriptFieldsOfEveryKind) {
    Kitchen k;
    GameObject& counter = k.at("kitchen/counter");
    Pantry* p = counter.get<Pantry>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->weight, 1.5f);
    EXPECT_TRUE(p->open);
    EXPECT_EQ(p->label, "flour");
    EXPECT_EQ(p->picture, AssetName{"flour_bag"});
    EXPECT_EQ(p->jingle, SoundName{"ding"});
    EXPECT_EQ(p->spot, (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(p->tint.r, 1);
    // A hex byte 80 is 128 and is divided by 255, giving about 0.502 and not 0.5.
    EXPECT_FLOAT_EQ(p->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(p->tint.b, 0);
    EXPECT_FLOAT_EQ(p->tint.a, 128 / 255.0f);
    EXPECT_EQ(p->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(p->flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p->labels, (std::vector<std::string>{"sugar", ""}));
    EXPECT_EQ(p->pictures, (std::vector<AssetName>{{"egg"}, {"milk"}}));
    EXPECT_EQ(p->jingles, (std::vector<SoundName>{{"pop"}}));
    EXPECT_EQ(p->spots, (std::vector<Vec3>{{1, 2, 0}, {3, 4, 5}}));
    EXPECT_EQ(p->tints, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 0.5f}}));
    // Fields not in the file keep the class's own defaults.
    Pantry* cookie = k.content.templates.at(0)->get<Pantry>();
    EXPECT_EQ(cookie->label, "unset");
    EXPECT_FLOAT_EQ(cookie->weight, -1);
    // The second script on the counter is there, disabled.
    auto ovens = counter.get_all<Oven>();
    ASSERT_EQ(ovens.size(), 1u);
    EXPECT_FALSE(ovens[0]->enabled());
    EXPECT_EQ(k.at("kitchen/oven").get<Oven>()->heat, 180);
}

TEST(KitchenScene, ReferencesByPath) {
    Kitchen k;
    Pantry* p = k.at("kitchen/counter").get<Pantry>();
    // References are compared by address: they must lead to the very objects of this build, not to
    // equal copies.
    EXPECT_EQ(p->shelf.get(), &k.at("kitchen/shelf"));
    EXPECT_EQ(p->oven.get(), k.at("kitchen/oven").get<Oven>());
    EXPECT_EQ(p->nothing.get(), nullptr);
    ASSERT_EQ(p->shelves.size(), 3u);
    EXPECT_EQ(p->shelves[0].get(), &k.at("kitchen/shelf"));
    // A null in the list keeps its place, so the third entry is still at index 2.
    EXPECT_EQ(p->shelves[1].get(), nullptr);
    EXPECT_EQ(p->shelves[2].get(), &k.at("kitchen/shelf/jar_spot"));  // inactive objects can be referenced
    ASSERT_EQ(p->ovens.size(), 1u);
    EXPECT_EQ(p->ovens[0].get(), k.at("kitchen/oven").get<Oven>());
}

TEST(KitchenScene, TemplatesLocalAndShared) {
    Kitchen k;
    // The one entry is cookie. jar and lid are shared templates and are not listed here, though
    // references reach them.
    ASSERT_EQ(k.content.templates.size(), 1u);
    GameObject& cookie = *k.content.templates[0];
    EXPECT_EQ(cookie.name(), "cookie");
    EXPECT_EQ(cookie.get<Sprite>()->order, 4);
    Pantry* p = k.at("kitchen/counter").get<Pantry>();
    EXPECT_EQ(p->treat.get(), &cookie);
    Pantry* in_cookie = cookie.get<Pantry>();
    EXPECT_EQ(in_cookie->shelf.get(), cookie.child(0));  // "cookie/crumb": a path inside the template
    EXPECT_EQ(in_cookie->treat.get(), &cookie);          // a template naming itself

    GameObject* jar = p->jar.get();
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->name(), "jar");
    EXPECT_EQ(jar->tag(), "Jar");
    Pantry* in_jar = jar->get<Pantry>();
    EXPECT_EQ(in_jar->label, "jam");
    EXPECT_EQ(in_jar->treat.get(), jar);            // a shared template naming itself
    EXPECT_EQ(in_jar->shelf.get(), jar->child(0));  // "jar/glass"
    // jar and lid refer to each other, so loading has to stop on the cycle: following jar, lid,
    // jar comes back to the same object and not to a second jar.
    GameObject* lid = in_jar->jar.get();            // "@lid", which names "@jar" back
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->name(), "lid");
    EXPECT_EQ(lid->get<Pantry>()->jar.get(), jar);
}

TEST(KitchenScene, SharedTemplatesAreLoadedOnce) {
    Kitchen k;
    SceneContent again;
    SceneCheck c = k.data.source.build_file(k.world, fixture_scenes() / "kitchen.json", again);
    ASSERT_TRUE(c.errors.empty());
    GameObject* first = k.at("kitchen/counter").get<Pantry>()->jar.get();
    GameObject* second = again.roots[0]->find_child("counter")->get<Pantry>()->jar.get();
    // The second build with the same source and world reuses the jar of the first, so a change
    // made to that object shows through both contents.
    EXPECT_EQ(first, second);
    EXPECT_NE(again.templates[0].get(),
              k.content.templates[0].get());  // scene-local ones are the scene's own
}

TEST(KitchenScene, AssetsAreNotedWithKindAndPlace) {
    Kitchen k;
    // Matches all three parts; a list element carries its index in the place, as in
    // Pantry.pictures[1].
    auto has = [&](const std::string& name, AssetKind kind, const std::string& where) {
        return std::any_of(k.check.assets.begin(), k.check.assets.end(), [&](const AssetUse& a) {
            return a.name == name && a.kind == kind && a.where == where;
        });
    };
    const std::string counter = "scenes/kitchen.json: object \"kitchen/counter\" > ";
    EXPECT_TRUE(has("flour_bag", AssetKind::Picture, counter + "Pantry.picture"));
    EXPECT_TRUE(has("egg", AssetKind::Picture, counter + "Pantry.pictures[0]"));
    EXPECT_TRUE(has("milk", AssetKind::Picture, counter + "Pantry.pictures[1]"));
    EXPECT_TRUE(has("ding", AssetKind::Sound, counter + "Pantry.jingle"));
    EXPECT_TRUE(has("pop", AssetKind::Sound, counter + "Pantry.jingles[0]"));
    EXPECT_TRUE(
        has("button_start", AssetKind::Picture, "scenes/kitchen.json: object \"ui/start\" > image.picture"));
    EXPECT_TRUE(has("cookie", AssetKind::Picture, "scenes/kitchen.json: object \"cookie\" > sprite.picture"));
    // The seven uses above differ from each other, so a total of 7 also rules out extra and
    // repeated entries.
    EXPECT_EQ(k.check.assets.size(), 7u);
}

// ---------------------------------------------------------------- running it

struct Running {
    SceneData data;
    World world{data.registry};
    Running() {
        world.scenes().set_source(&data.source);
        // An ASSERT returns from its function and cannot be used in a constructor, so a failed
        // load is recorded here and the test goes on.
        EXPECT_TRUE(world.scenes().load_now("kitchen")) << world.scenes().last_error();
        world.step(kFrameTime);
    }
    static constexpr double kFrameTime = 1.0 / 60;
};

TEST(KitchenRun, ObjectsAreLiveAndFindable) {
    Running r;
    EXPECT_EQ(r.world.scenes().current(), "kitchen");
    GameObject* counter = r.world.find("kitchen/counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->live());
    EXPECT_EQ(r.world.find("jar_spot"), nullptr);  // inactive
    EXPECT_EQ(r.world.find("ui"), nullptr);
    EXPECT_EQ(r.world.find_with_tag("Hot"), r.world.find("oven"));
    EXPECT_EQ(r.world.find("cookie"), nullptr);  // templates are not in the scene
}

TEST(KitchenRun, ButtonsCallTheirMethods) {
    Running r;
    GameObject* ui = nullptr;
    // find skips the inactive ui root, so it is picked out of roots(), which holds inactive
    // objects too. The buttons below it can be clicked by code all the same.
    for (auto& root : r.world.roots())
        if (root->name() == "ui") ui = root.get();
    ASSERT_NE(ui, nullptr);
    Oven* oven = r.world.find("kitchen/oven")->get<Oven>();
    EXPECT_TRUE(ui->find_child("start")->get<Button>()->click());
    EXPECT_EQ(oven->baked, 1);
    Button* hotter = ui->find_child("hotter")->get<Button>();
    EXPECT_FALSE(hotter->enabled());  // a button can start switched off
    EXPECT_TRUE(ui->find_child("start")->get<Button>()->enabled());
    EXPECT_EQ(hotter->receiver(), oven);
    // click() does not depend on the button being enabled: this one is off, yet its arg reaches
    // SetHeat and heat goes from 180 to 200.
    EXPECT_TRUE(hotter->click());
    EXPECT_EQ(oven->heat, 200);
}

TEST(KitchenRun, CopiesOfATemplateGetTheirOwnReferences) {
    Running r;
    Pantry* p = r.world.find("kitchen/counter")->get<Pantry>();
    GameObject& a = r.world.instantiate(*p->treat.get());
    GameObject& b = r.world.instantiate(*p->treat.get());
    EXPECT_EQ(a.name(), "cookie(Clone)");
    EXPECT_TRUE(a.live());
    // The template's shelf pointed to its own crumb; in a copy it points to that copy's crumb, as
    // targets inside the copied tree are mapped to their counterparts.
    EXPECT_EQ(a.get<Pantry>()->shelf.get(), a.child(0));
    EXPECT_EQ(b.get<Pantry>()->shelf.get(), b.child(0));
    EXPECT_EQ(a.get<Pantry>()->treat.get(), &a);  // the template's self reference is the copy
    EXPECT_EQ(a.get<Pantry>()->count, 1);
    // Changing one copy must not reach the other: b still reads 1.
    a.get<Pantry>()->count = 5;
    EXPECT_EQ(b.get<Pantry>()->count, 1);

    GameObject& jar = r.world.instantiate(*p->jar.get());
    EXPECT_EQ(jar.name(), "jar(Clone)");
    EXPECT_EQ(jar.get<Pantry>()->treat.get(), &jar);
    EXPECT_EQ(jar.get<Pantry>()->jar.get()->name(), "lid");  // outside the copy: the shared template
}

TEST(KitchenRun, BuildIndexFollowsTheSceneList) {
    Running r;
    auto& scenes = r.world.scenes();
    EXPECT_EQ(r.data.source.scene_list(), (std::vector<std::string>{"kitchen", "empty"}));
    EXPECT_EQ(scenes.current_index(), 0);
    // The switch is given a step before current() is read; load_now takes effect at once.
    EXPECT_TRUE(scenes.load(1));
    r.world.step(Running::kFrameTime);
    EXPECT_EQ(scenes.current(), "empty");
    EXPECT_TRUE(r.world.roots().empty());
    // The list has two scenes, so index 2 is one past its end and is refused.
    EXPECT_FALSE(scenes.load(2));
    auto files = r.data.source.all_scene_files();
    // At least three names are needed for begin() + 2 to leave something to check. The listed
    // scenes come first in list order (kitchen before empty is not alphabetical), and the rest
    // follow sorted.
    ASSERT_GE(files.size(), 3u);
    EXPECT_EQ(files[0], "kitchen");
    EXPECT_EQ(files[1], "empty");
    EXPECT_TRUE(std::is_sorted(files.begin() + 2, files.end()));
}

}  // namespace
}  // namespace gb::test
