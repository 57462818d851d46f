/*
 * Walks a parsed document and reports the floats too large for a 32-bit float, each under the
 * object path and field where it sits. check_numbers starts at a whole scene or at one object;
 * scene, object and script follow the nesting to build the path, and hand the remaining members to
 * value, which recurses through arrays and records. The walk goes on after an error, so one pass
 * reports them all. An entry that should be an object but is not gets no message here.
 */
#include "platform/data/number_check.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/data/context.h"

namespace gb {

namespace {

using json = nlohmann::json;

bool fits_float(const json& v) {
    if (!v.is_number_float()) return true;  // any 64-bit integer is a finite float
    // Judged as a double, before any narrowing: 1e300 is finite here yet far past FLT_MAX, about
    // 3.4e38.
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

class NumberCheck {
public:
    explicit NumberCheck(DataContext& ctx) : ctx_(ctx) {}

    void scene(const json& doc) {
        if (!doc.is_object()) return;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if ((it.key() == "objects" || it.key() == "templates") && it->is_array()) {
                int i = 0;
                for (const json& o : *it) object(o, "", i++);
            } else {
                ctx_.set_object("");
                value(*it, it.key());
            }
        }
    }

    void object(const json& j, const std::string& parent, int index) {
        std::string path = parent.empty() ? "" : parent + "/";
        auto name = j.is_object() ? j.find("name") : j.end();
        // Without a string name the index stands in: a nameless second child of A is shown as
        // A/[1].
        path += name != j.end() && name->is_string() ? name->get<std::string>() : "[" + std::to_string(index) + "]";
        if (!j.is_object()) return;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "children" && it->is_array()) {
                int i = 0;
                for (const json& c : *it) object(c, path, i++);
            } else if (key == "scripts" && it->is_array()) {
                int i = 0;
                for (const json& s : *it) script(s, path, i++);
            } else {
                // Set again for each member, since a walk through the children leaves the context
                // on the last one visited.
                ctx_.set_object(path);
                value(*it, key);
            }
        }
    }

    bool ok() const { return ok_; }

private:
    // Script fields are named as the readers name them: CLASS.FIELD.
    void script(const json& s, const std::string& path, int index) {
        ctx_.set_object(path);
        if (!s.is_object()) return;
        auto cls = s.find("class");
        const std::string label = cls != s.end() && cls->is_string() ? cls->get<std::string>()
                                                                     : "scripts[" + std::to_string(index) + "]";
        for (auto it = s.begin(); it != s.end(); ++it) {
            if (it.key() == "fields" && it->is_object()) {
                for (auto f = it->begin(); f != it->end(); ++f) value(*f, label + "." + f.key());
            } else {
                value(*it, label + "." + it.key());
            }
        }
    }

    void value(const json& v, const std::string& field) {
        if (v.is_number()) {
            if (!fits_float(v)) ok_ = ctx_.error(field, "number out of range");
        } else if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) value(v[i], field + "[" + std::to_string(i) + "]");
        } else if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) value(*it, field + "." + it.key());
        }
    }

    DataContext& ctx_;
    bool ok_ = true;
};

}  // namespace

bool check_numbers(const json& doc, bool scene_file, DataContext& ctx) {
    NumberCheck check(ctx);
    if (scene_file)
        check.scene(doc);
    else
        check.object(doc, "", 0);
    // Clears the last path visited, so that later errors in ctx are not reported under it.
    ctx.set_object("");
    return check.ok();
}

}  // namespace gb
