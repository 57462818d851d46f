/*
 * Registers the JSON readers for the "sprite", "image", "text" and "canvas" components. Each
 * reader names the keys it permits, adds its component to the object and fills the fields through
 * the DataContext, passing a default for most keys that may be left out. Words such as a mask or
 * fill method are matched exactly and turned into enum values; for sprite, image and text a failed
 * match decides the reader's result. The component is added before its values are checked, so a
 * failed read leaves it on the object.
 */
#include "platform/data/codecs.h"
#include "platform/data/context.h"
#include "platform/data/engine_codecs.h"
#include "platform/engine/object.h"
#include "platform/engine/visuals.h"

namespace gb {

namespace {

// `out` is written only on a match, so an unknown word leaves the value it had and passes on the
// result of ctx.error(). The match is case-sensitive: "Inside" is refused.
bool read_mask_interaction(const nlohmann::json& j, DataContext& ctx, MaskInteraction& out) {
    std::string m = ctx.read_string(j, "sprite", "mask", "none");
    if (m == "none") out = MaskInteraction::None;
    else if (m == "inside") out = MaskInteraction::VisibleInsideMask;
    else if (m == "outside") out = MaskInteraction::VisibleOutsideMask;
    else return ctx.error("sprite.mask", "expected \"none\", \"inside\" or \"outside\", found \"" + m + "\"");
    return true;
}

// The image reader calls this whatever "filled" says, so a misspelt method is reported on a plain
// image too. As with the mask, `out` keeps its value when no word matches.
bool read_fill_method(const nlohmann::json& j, DataContext& ctx, FillMethod& out) {
    std::string m = ctx.read_string(j, "image", "fill_method", "horizontal");
    if (m == "horizontal") out = FillMethod::Horizontal;
    else if (m == "vertical") out = FillMethod::Vertical;
    else if (m == "radial90") out = FillMethod::Radial90;
    else if (m == "radial180") out = FillMethod::Radial180;
    else if (m == "radial360") out = FillMethod::Radial360;
    else
        return ctx.error("image.fill_method",
                         "expected horizontal, vertical, radial90, radial180 or radial360, found \"" + m + "\"");
    return true;
}

}  // namespace

void register_visual_codecs(ComponentCodecs& codecs) {
    // "sprite": {"picture": "bowl", "color": "#ffffff", "order": 3, "size": [2, 1.5], "flip_x": false, "mask": "none"}
    codecs.add("sprite", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        // This list has to name every key read below, so a new field needs both its read call and
        // an entry here.
        ctx.allow_only(j, "sprite", {"picture", "color", "order", "size", "flip_x", "mask", "enabled"});
        auto& s = obj.add<Sprite>();
        s.picture = ctx.read_asset(j, "sprite", "picture", AssetKind::Picture);
        s.color = ctx.read_color(j, "sprite", "color", {});
        s.order = ctx.read_int(j, "sprite", "order", 0);
        s.size = ctx.read_vec2(j, "sprite", "size", {0, 0});
        s.flip_x = ctx.read_bool(j, "sprite", "flip_x", false);
        s.set_enabled(ctx.read_bool(j, "sprite", "enabled", true));
        // Comes last because its result is the reader's own; the other fields are already set when
        // the mask word is refused.
        return read_mask_interaction(j, ctx, s.mask_interaction);
    });
    // "image": {"picture": "panel", "color": [1,1,1,1], "size": [400, 200], "filled": true,
    //           "fill_method": "horizontal", "fill_origin": 0, "fill_amount": 0.5, "clockwise": true}
    codecs.add("image", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        ctx.allow_only(j, "image", {"picture", "color", "size", "filled", "fill_method", "fill_origin",
                                    "fill_amount", "clockwise", "raycast", "enabled"});
        auto& im = obj.add<UiImage>();
        im.picture = ctx.read_asset(j, "image", "picture", AssetKind::Picture);
        im.color = ctx.read_color(j, "image", "color", {});
        im.size = ctx.read_vec2(j, "image", "size", {100, 100});
        im.filled = ctx.read_bool(j, "image", "filled", false);
        im.fill_origin = ctx.read_int(j, "image", "fill_origin", 0);
        im.fill_amount = ctx.read_float(j, "image", "fill_amount", 1.0f);
        im.fill_clockwise = ctx.read_bool(j, "image", "clockwise", true);
        im.raycast_target = ctx.read_bool(j, "image", "raycast", true);
        im.set_enabled(ctx.read_bool(j, "image", "enabled", true));
        // Both ends are allowed: 0 and 1 pass, 1.2 is reported. There is no return here, so a bad
        // fill_method in the same entry still gets its own message.
        if (im.fill_amount < 0 || im.fill_amount > 1) ctx.error("image.fill_amount", "must be within 0..1");
        return read_fill_method(j, ctx, im.fill_method);
    });
    // "text": {"text": "0/5", "font": "Quicksand-Bold", "size": 48, "color": "#553366", "align": "center", "box": [400, 100]}
    codecs.add("text", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        ctx.allow_only(j, "text", {"text", "font", "size", "color", "align", "box", "enabled"});
        auto& t = obj.add<Text>();
        // The one text field read without a default.
        t.text = ctx.read_string(j, "text", "text");
        t.font = ctx.read_string(j, "text", "font", "Quicksand-Bold");
        // The font name is read as a plain string, so it takes this separate call to tell the
        // context about the asset. The default font goes through it too.
        ctx.note_asset("text.font", t.font, AssetKind::Font);
        t.font_size = ctx.read_float(j, "text", "size", 48);
        // Colour and box fall back to the values the new Text already holds, so those defaults are
        // kept in one place, with the component.
        t.color = ctx.read_color(j, "text", "color", t.color);
        t.box = ctx.read_vec2(j, "text", "box", t.box);
        t.set_enabled(ctx.read_bool(j, "text", "enabled", true));
        std::string a = ctx.read_string(j, "text", "align", "center");
        if (a == "left") t.align = TextAlign::Left;
        else if (a == "center") t.align = TextAlign::Center;
        else if (a == "right") t.align = TextAlign::Right;
        else return ctx.error("text.align", "expected left, center or right, found \"" + a + "\"");
        return true;
    });
    // "canvas": {"order": 0}
    codecs.add("canvas", [](const nlohmann::json& j, GameObject& obj, DataContext& ctx) {
        ctx.allow_only(j, "canvas", {"order"});
        obj.add<Canvas>().order = ctx.read_int(j, "canvas", "order", 0);
        return true;
    });
}

}  // namespace gb
