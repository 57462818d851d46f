/*
 * Turns scene and template JSON files into objects with components and scripts, or into a list of
 * errors. JsonSceneSource reads the file, takes its document from a cache of parsed texts or
 * parses it, and hands it to a Builder. The Builder works in two phases over one DataContext: it
 * creates the objects while queueing script values and references, and then, if no error was
 * recorded, resolve looks up the references and applies the queue. A reference to a template kept
 * in a file of its own loads that file during resolve, with a separate Builder and context.
 */
#include "platform/data/scene_loader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "platform/data/number_check.h"
#include "platform/data/plain_json.h"

#include "platform/engine/registry.h"
#include "platform/engine/script.h"
#include "platform/engine/world.h"

namespace gb {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr size_t kMaxFileBytes = 16u << 20;
constexpr size_t kMaxStringBytes = 64u << 10;
// Arrays and objects both count. In a scene the document, its "objects" array and a root object
// take levels 1 to 3, and each generation of children adds two. Objects can thus nest 31 deep: the
// 31st sits at level 63, which leaves one level for an array such as its position.
constexpr int kMaxDepth = 64;

// "line L, column C" of a byte offset, both counted from 1.
std::string place_of(const std::string& text, size_t offset) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// The parser takes any depth and any length; a scene file that goes past the
// limits fails here first, with its place.
bool within_limits(const std::string& text, std::string& what, size_t& at) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            size_t start = i;
            // Steps over the byte after a backslash, so an escaped quote does not end the string.
            // Brackets inside a string never reach the depth count.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (i - start - 1 > kMaxStringBytes) {
                what = "a string longer than " + std::to_string(kMaxStringBytes) + " bytes";
                at = start;
                return false;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                what = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
                at = i;
                return false;
            }
        } else if (c == ']' || c == '}') {
            // Can go below zero when the text has too many closing brackets; the parser reports
            // that one.
            --depth;
        }
    }
    return true;
}

// The parser names an overflowing number ("... parsing '1e400'") but not its
// place: find that token outside strings and give its line and column.
std::string place_of_token(const std::string& text, const std::string& msg) {
    // The token lies between the first and the last quote. Without such a pair, or with nothing
    // between them, the message is shown without a place.
    const size_t open = msg.find('\''), close = msg.rfind('\'');
    if (open == std::string::npos || close <= open + 1) return "";
    const std::string token = msg.substr(open + 1, close - open - 1);
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (in_string) {
            if (text[i] == '\\') ++i;
            else if (text[i] == '"') in_string = false;
        } else if (text[i] == '"') {
            in_string = true;
        } else if (text.compare(i, token.size(), token) == 0) {
            return place_of(text, i) + ": ";
        }
    }
    return "";
}

// The parser quotes the bytes it last read, which in a damaged file may be
// anything: show those that are not plain text as <0xNN>, so the message is
// valid text wherever it goes.
std::string printable(const std::string& msg) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : msg) {
        // Control characters are replaced as well: a newline becomes <0x0A>, which keeps the
        // message on one line.
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "<0x";
            out += digits[c >> 4];
            out += digits[c & 15];
            out += '>';
        }
    }
    return out;
}

// Reads a file whole; on failure `error` says what and where.
bool read_text(const fs::path& file, const std::string& shown_name, std::string& text, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) {
        error = shown_name + ": cannot read the file (" + ec.message() + ")";
        return false;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        error = shown_name + ": file is " + std::to_string(size) + " bytes; scene files may be at most " +
                std::to_string(kMaxFileBytes);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    text.assign(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank after file_size gives a short read, which puts the stream in its failed
    // state.
    if (!in) {
        error = shown_name + ": cannot read the file";
        return false;
    }
    return true;
}

// Parses a file's text; on failure `error` says what and where. `numbers_fit`
// tells that every number is known to fit its float, so check_numbers would
// find nothing.
bool parse_text(const std::string& text, const std::string& shown_name, json& out, std::string& error,
                bool& numbers_fit) {
    numbers_fit = parse_plain_json(text, out, {kMaxDepth, kMaxStringBytes, FLT_MAX});
    if (numbers_fit) return true;
    std::string what;
    size_t at = 0;
    if (!within_limits(text, what, at)) {
        error = shown_name + ": " + place_of(text, at) + ": " + what;
        return false;
    }
    try {
        out = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string msg = e.what();
        auto pos = msg.find("syntax error");
        // e.byte counts from 1, while place_of takes an offset from 0.
        error = shown_name + ": " + place_of(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
                printable(pos == std::string::npos ? msg : msg.substr(pos));
        return false;
    } catch (const json::exception& e) {  // a number too large for a double, and the like
        std::string msg = e.what();
        auto pos = msg.find("] ");
        // Drops the bracketed exception id that the library puts in front of its messages.
        msg = pos == std::string::npos ? msg : msg.substr(pos + 2);
        error = shown_name + ": " + place_of_token(text, msg) + msg;
        return false;
    }
    return true;
}

bool read_json(const fs::path& file, const std::string& shown_name, json& out, std::string& error,
               bool& numbers_fit) {
    std::string text;
    return read_text(file, shown_name, text, error) && parse_text(text, shown_name, out, error, numbers_fit);
}

// Every object under some roots by its path from them (names joined by '/'),
// as match_path finds them, but in one lookup.
class PathIndex {
public:
    void add(const std::vector<std::shared_ptr<GameObject>>& list) {
        for (auto& o : list) add(*o, "");
    }
    std::vector<GameObject*> find(const std::string& path) const {
        auto it = by_path_.find(path);
        return it == by_path_.end() ? std::vector<GameObject*>{} : it->second;
    }

private:
    void add(GameObject& o, const std::string& parent) {
        std::string path = parent.empty() ? o.name() : parent + "/" + o.name();
        // Children come first because path is moved from on the next line. Objects with equal
        // paths gather in one list, which lets resolve tell a unique path from an ambiguous one.
        for (auto& c : o.children()) add(*c, path);
        by_path_[std::move(path)].push_back(&o);
    }
    std::unordered_map<std::string, std::vector<GameObject*>> by_path_;
};

// One scene (or template) file being built.
class Builder {
public:
    Builder(JsonSceneSource& source, World& world, const ScriptRegistry& registry, const ComponentCodecs& codecs,
            DataContext& ctx, std::function<std::shared_ptr<GameObject>(const std::string&, DataContext&)> shared)
        : source_(source), world_(world), registry_(registry), codecs_(codecs), ctx_(ctx),
          shared_template_(std::move(shared)) {}

    std::shared_ptr<GameObject> object(const json& j, const std::string& parent_path, int index);
    bool scene(const json& doc, SceneContent& out, std::string_view expected_name);
    void resolve(const SceneContent& content);

private:
    void scripts(const json& j, GameObject& obj);
    // One step from a script (or record) into a record field: the field, the list index, the list length.
    struct Step {
        const FieldInfo* field;
        size_t index, count;
    };
    using Path = std::vector<Step>;
    // `known` lists the fields of the script class or of the record at hand, `prefix` is the place
    // shown in errors, and `path` holds the steps from the script to that record, empty for the
    // script itself.
    void script_fields(const json& fields, Script& s, const std::vector<FieldInfo>& known, const std::string& prefix,
                       const Path& path);
    void record_field(const json& v, Script& s, const FieldInfo& f, const std::string& where, const Path& path);
    // Checks v against the kind of f and writes it to value.items[slot], which must already exist.
    // False means that an error was recorded.
    bool scalar(const json& v, const FieldInfo& f, const std::string& where, FieldValue& value, size_t slot);

    // A field value set once every reference is resolved: `field` of the
    // record `path` leads to in `script`; or, with `list_size` set, that record
    // list takes the data's length first.
    struct Assignment {
        Script* script;
        const FieldInfo* field;
        Path path;
        FieldValue value;
        size_t list_size = kNotAList;
        // A value that is no real length, so that 0 can still stand for an empty list.
        static constexpr size_t kNotAList = SIZE_MAX;
        void apply() const;
    };

    JsonSceneSource& source_;
    World& world_;
    const ScriptRegistry& registry_;
    const ComponentCodecs& codecs_;
    DataContext& ctx_;
    std::function<std::shared_ptr<GameObject>(const std::string&, DataContext&)> shared_template_;
    // A deque, because the callbacks given to resolve_later keep references into its elements:
    // push_back leaves these in place, where a growing vector would move them. Its order is also
    // the order of application, so a record list gets its length before its elements are filled.
    std::deque<Assignment> assignments_;
    // Counts nested objects and templates of this file too. A template file loaded on the way has
    // its own Builder and so its own count.
    size_t object_count_ = 0;
};

constexpr std::string_view kObjectKeys[] = {"name",     "tag",   "active",  "position",
                                            "rotation", "scale", "scripts", "children"};

std::shared_ptr<GameObject> Builder::object(const json& j, const std::string& parent_path, int index) {
    // Until the name is known, errors go under the position, such as A/[2] for the third child of
    // A.
    std::string here = parent_path.empty() ? "[" + std::to_string(index) + "]"
                                           : parent_path + "/[" + std::to_string(index) + "]";
    ctx_.set_object(here);
    if (!ctx_.expect_object(j, "")) return nullptr;
    if (++object_count_ > 100000) {
        ctx_.error("", "more than 100000 objects");
        return nullptr;
    }
    auto name_it = j.find("name");
    if (name_it == j.end() || !name_it->is_string() || name_it->get_ref<const std::string&>().empty()) {
        ctx_.error("name", "every object needs a non-empty string name");
        return nullptr;
    }
    const std::string& name = name_it->get_ref<const std::string&>();
    if (name.find('/') != std::string::npos) {
        ctx_.error("name", "\"" + name + "\" contains '/', which separates path parts");
        return nullptr;
    }
    std::string path = parent_path.empty() ? name : parent_path + "/" + name;
    ctx_.set_object(path);

    // Comes after every check that returns nullptr, so a refused entry creates no object.
    auto obj = world_.create_detached(name);
    obj->set_tag(ctx_.read_string(j, "", "tag", "Untagged"));
    obj->set_active(ctx_.read_bool(j, "", "active", true));
    obj->set_position(ctx_.read_vec3(j, "", "position", {}));
    obj->set_rotation(ctx_.read_float(j, "", "rotation", 0));
    obj->set_scale(ctx_.read_vec3(j, "", "scale", {1, 1, 1}));

    // nlohmann keeps members sorted by key, so components are read in alphabetical order, whatever
    // their order in the file. Scripts and children wait until after this loop, so a script joins
    // an object that already has the components read here.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), std::string_view(key)) != std::end(kObjectKeys))
            continue;
        const ComponentReader* reader = codecs_.find(key);
        if (!reader) {
            ctx_.error(key, "unknown member (components: " + [&] {
                std::string all;
                for (auto& k : codecs_.keys()) all += (all.empty() ? "" : ", ") + k;
                return all;
            }() + ")");
            continue;
        }
        if (!ctx_.expect_object(*it, key)) continue;
        try {
            (*reader)(*it, *obj, ctx_);
        } catch (const std::exception& e) {  // a reader's own slip must not take the check down
            ctx_.set_object(path);
            ctx_.error(key, e.what());
        }
        // The reader was given ctx_ and may have left it on another object path.
        ctx_.set_object(path);
    }

    if (auto s = j.find("scripts"); s != j.end()) scripts(*s, *obj);

    if (auto c = j.find("children"); c != j.end()) {
        if (!c->is_array()) {
            ctx_.error("children", "expected an array of objects, found " + DataContext::found(*c));
        } else {
            int i = 0;
            for (auto& child_json : *c) {
                // The index also counts refused children, so the number in a message matches the
                // position in the array.
                auto child = object(child_json, path, i++);
                ctx_.set_object(path);
                if (child) child->set_parent(obj.get(), false);
            }
        }
    }
    return obj;
}

void Builder::scripts(const json& list, GameObject& obj) {
    if (!list.is_array()) {
        ctx_.error("scripts", "expected an array of scripts, found " + DataContext::found(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        std::string prefix = "scripts[" + std::to_string(i) + "]";
        if (!ctx_.expect_object(entry, prefix)) continue;
        // Extra members are reported but do not stop the entry, so its other errors show up in the
        // same run.
        ctx_.allow_only(entry, prefix, {"class", "enabled", "fields"});
        auto class_it = entry.find("class");
        if (class_it == entry.end()) {
            ctx_.error(prefix, "a script needs a \"class\"");
            continue;
        }
        std::string cls_name = ctx_.read_string(entry, prefix, "class");
        if (!class_it->is_string()) continue;  // reported by the read
        const ScriptClass* cls = registry_.find(cls_name);
        if (!cls) {
            ctx_.error(prefix, "unknown script \"" + cls_name + "\"");
            continue;
        }
        auto script = registry_.create(cls_name);
        script->set_enabled(ctx_.read_bool(entry, prefix, "enabled", true));
        if (auto f = entry.find("fields"); f != entry.end()) {
            if (f->is_object())
                script_fields(*f, *script, cls->fields, cls_name, {});
            else
                ctx_.error(cls_name + ".fields", "expected an object of field values, found " + DataContext::found(*f));
        }
        // The object takes the script here; the queued assignments hold only a raw pointer to it.
        obj.add_component(script);
    }
}

void Builder::script_fields(const json& fields, Script& s, const std::vector<FieldInfo>& known,
                            const std::string& prefix, const Path& path) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        std::string where = prefix + "." + it.key();
        const FieldInfo* f = nullptr;
        // Searched from the end, so the last entry wins where a name is listed twice.
        for (auto k = known.rbegin(); k != known.rend() && !f; ++k)
            if (k->name == it.key()) f = &*k;
        if (!f) {
            ctx_.error(where, "unknown field");
            continue;
        }
        if (f->kind == FieldKind::Record) {
            record_field(*it, s, *f, where, path);
            continue;
        }
        // Scalars and lists are assigned after every reference is resolved.
        assignments_.push_back({&s, f, path, {}});
        // The entry stays queued even when its value proves wrong below. It is then never applied,
        // since the recorded error stops the build before that.
        Assignment& a = assignments_.back();
        if (f->list) {
            if (!it->is_array()) {
                ctx_.error(where, std::string("expected a list of ") + field_kind_name(f->kind) + " values, found " +
                                      DataContext::found(*it));
                continue;
            }
            // Sized before scalar runs, because a reference is written to its slot much later, by
            // index.
            a.value.items.resize(it->size());
            for (size_t i = 0; i < it->size(); ++i)
                scalar((*it)[i], *f, where + "[" + std::to_string(i) + "]", a.value, i);
        } else {
            a.value.items.resize(1);
            scalar(*it, *f, where, a.value, 0);
        }
    }
}

void Builder::record_field(const json& v, Script& s, const FieldInfo& f, const std::string& where, const Path& path) {
    if (!f.list) {
        if (!v.is_object()) {
            ctx_.error(where, "expected a record (an object of field values), found " + DataContext::found(v));
            return;
        }
        // Each record gets its own copy of the path with one step added, as the assignments below
        // it store the full way from the script. A single record counts as element 0 of 1.
        Path inner = path;
        inner.push_back({&f, 0, 1});
        script_fields(v, s, f.sub, where, inner);
        return;
    }
    if (!v.is_array()) {
        ctx_.error(where, "expected a list of records, found " + DataContext::found(v));
        return;
    }
    // The list first takes the data's length, then each element its fields.
    size_t n = v.size();
    // For a list f given as [{"a": 1}, {"a": 2}] three assignments are queued: the length 2, then
    // a = 1 under the step {f, 0, 2} and a = 2 under {f, 1, 2}. An empty array queues just the
    // length 0.
    assignments_.push_back({&s, &f, path, {}, n});
    for (size_t i = 0; i < n; ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!v[i].is_object()) {
            ctx_.error(at, "expected a record (an object of field values), found " + DataContext::found(v[i]));
            continue;
        }
        Path inner = path;
        inner.push_back({&f, i, n});
        script_fields(v[i], s, f.sub, at, inner);
    }
}

bool Builder::scalar(const json& v, const FieldInfo& f, const std::string& where, FieldValue& value, size_t slot) {
    auto wrong = [&] {
        std::string expected = field_kind_name(f.kind);
        if (f.kind == FieldKind::Vec3) expected += " [x, y] or [x, y, z]";
        if (f.kind == FieldKind::Color) expected += " [r, g, b(, a)] or \"#rrggbb(aa)\"";
        if (f.kind == FieldKind::Object || f.kind == FieldKind::Component)
            expected = "an object path, \"@template\" or null";
        return ctx_.error(where, "expected " + expected + ", found " + DataContext::found(v));
    };
    FieldScalar& out = value.items[slot];
    switch (f.kind) {
        case FieldKind::Int:
            // A number written with a point or an exponent is a float to nlohmann, so 2.0 is
            // refused although it is whole.
            if (!v.is_number_integer()) return wrong();
            if (int checked = 0; !DataContext::to_int(v, checked))
                return ctx_.error(where, "integer out of range");
            out = v.get<int>();
            return true;
        case FieldKind::Float:
            // Integers pass as well: 3 becomes 3.0. The range is tested on the double, because
            // after narrowing 1e300 its real size would be lost.
            if (!v.is_number()) return wrong();
            if (!std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > FLT_MAX)
                return ctx_.error(where, "number out of range");
            out = v.get<float>();
            return true;
        case FieldKind::Bool:
            if (!v.is_boolean()) return wrong();
            out = v.get<bool>();
            return true;
        case FieldKind::String:
            if (!v.is_string()) return wrong();
            out = v.get<std::string>();
            return true;
        case FieldKind::Asset:
            if (!v.is_string()) return wrong();
            out = AssetName{v.get<std::string>()};
            ctx_.note_asset(where, v.get<std::string>(), AssetKind::Picture);
            return true;
        case FieldKind::Sound:
            if (!v.is_string()) return wrong();
            out = SoundName{v.get<std::string>()};
            ctx_.note_asset(where, v.get<std::string>(), AssetKind::Sound);
            return true;
        case FieldKind::Vec3: {
            Vec3 r;
            if (!DataContext::to_vec3(v, r)) return wrong();
            out = r;
            return true;
        }
        case FieldKind::Color: {
            Color c;
            if (!DataContext::to_color(v, c)) return wrong();
            out = c;
            return true;
        }
        case FieldKind::Object:
        case FieldKind::Component: {
            // Starts as an empty reference, which an explicit null keeps. A path may name an
            // object further down the file, so the callback fills the slot during resolve. It
            // holds a reference to `value` and a pointer to the field, so the queued assignment
            // and the registry's field list must both stay in place until then.
            out = Ref<GameObject>{};
            if (v.is_null()) return true;
            if (!v.is_string()) return wrong();
            const FieldInfo* field = &f;
            const ScriptRegistry* reg = &registry_;
            ctx_.resolve_later(where, v.get<std::string>(),
                               [&value, slot, field, reg](GameObject* o, std::string& why) {
                                   if (!o) return true;
                                   // A component field asks more of its target than an object
                                   // field does, but both store a reference to the object itself.
                                   if (field->kind == FieldKind::Component && !field->has_component(*o)) {
                                       std::string kind = field->component_kind;
                                       // The message names the kind given by the field, or else
                                       // the script class registered for its type. If neither is
                                       // known it stays general.
                                       if (kind.empty() && field->component_type)
                                           if (auto* c = reg->find(*field->component_type)) kind = c->name;
                                       why = "object \"" + o->path() + "\" has no " +
                                             (kind.empty() ? "component of the needed kind" : kind);
                                       return false;
                                   }
                                   value.items[slot] = o->ref();
                                   return true;
                               });
            return true;
        }
        case FieldKind::Record:
            break;  // records are read by record_field
    }
    return wrong();
}

bool Builder::scene(const json& doc, SceneContent& out, std::string_view expected_name) {
    ctx_.set_object("");
    if (!ctx_.expect_object(doc, "")) return false;
    ctx_.allow_only(doc, "", {"scene", "objects", "templates"});
    // "scene" is optional: without it the expected name stands in and the comparison below holds.
    // An empty expected_name turns the comparison off.
    std::string declared = ctx_.read_string(doc, "", "scene", std::string(expected_name));
    if (!expected_name.empty() && declared != expected_name)
        ctx_.error("scene", "names \"" + declared + "\" but the file is \"" + std::string(expected_name) + ".json\"");
    auto objs = doc.find("objects");
    if (objs == doc.end()) {
        ctx_.error("objects", "missing; a scene needs an \"objects\" array");
        return false;
    }
    if (!objs->is_array()) {
        ctx_.error("objects", std::string("expected an array of objects, found ") + objs->type_name());
        return false;
    }
    // A refused object is left out and the loop goes on, so one run reports errors from the whole
    // file.
    int i = 0;
    for (auto& oj : *objs)
        if (auto o = object(oj, "", i++)) out.roots.push_back(std::move(o));
    if (auto t = doc.find("templates"); t != doc.end()) {
        // Back to file level, as the context still names the last root object.
        ctx_.set_object("");
        if (!t->is_array()) {
            ctx_.error("templates", "expected an array of objects, found " + DataContext::found(*t));
        } else {
            int k = 0;
            std::unordered_set<std::string> names;  // a pairwise check took seconds on 100,000 templates
            names.reserve(t->size());
            for (auto& tj : *t) {
                auto o = object(tj, "", k++);
                if (!o) continue;
                if (!names.insert(o->name()).second)
                    ctx_.error("name", "template \"" + o->name() + "\" is defined twice; template names must be unique");
                out.templates.push_back(std::move(o));
            }
        }
    }
    return ctx_.ok();
}

void Builder::resolve(const SceneContent& content) {
    // Indexes built once, so that many references into many objects stay linear.
    std::unordered_map<std::string_view, GameObject*> templates_by_name;
    PathIndex roots, templates;
    if (!ctx_.pending().empty()) {
        for (auto& t : content.templates) templates_by_name.emplace(t->name(), t.get());  // first wins
        roots.add(content.roots);
        templates.add(content.templates);
    }
    // shared_template_ builds with a context of its own and passes back only errors and assets, so
    // this list does not grow while it is being walked.
    for (auto& p : ctx_.pending()) {
        GameObject* target = nullptr;
        std::string why;
        if (p.path.empty()) {
            why = "empty object path (use null for no object)";
        } else if (p.path[0] == '@') {
            std::string name = p.path.substr(1);
            // A template defined in this file goes before a template file of the same name.
            if (auto it = templates_by_name.find(name); it != templates_by_name.end()) target = it->second;
            // Tells a template that was found but failed, which has added its errors by now, from
            // one that was not found, which adds none.
            size_t errors_before = ctx_.errors().size();
            if (!target) target = shared_template_(name, ctx_).get();
            if (!target)
                why = ctx_.errors().size() > errors_before ? "template \"" + name + "\" has errors (above)"
                                                           : "no template \"" + name + "\"";
        } else {
            // Root objects go first, and templates are searched only if no root object matches.
            // Two matches among the roots are thus an error even when a template has the path just
            // once.
            std::vector<GameObject*> found = roots.find(p.path);
            if (found.empty()) found = templates.find(p.path);
            if (found.empty())
                why = "no object \"" + p.path + "\"";
            else if (found.size() > 1)
                why = "\"" + p.path + "\" names " + std::to_string(found.size()) +
                      " objects; a referenced path must be unique";
            else
                target = found.front();
        }
        // When the callback refuses the target it has already written the reason into `why`.
        if (target && !p.fn(target, why)) target = nullptr;
        if (!target) ctx_.errors_push(p.where + ": " + why);
    }
    // All or nothing: a single bad reference leaves every queued field unset.
    if (!ctx_.ok()) return;
    for (auto& a : assignments_) a.apply();
}

void Builder::Assignment::apply() const {
    // A field of the script itself is set directly. Otherwise the loop first walks to the record
    // that owns the field: with the step {f, 1, 2}, owner moves from the script to the second of
    // two records in f, and set_raw writes there. A list length goes through element instead, with
    // SIZE_MAX as an index that names no element.
    if (path.empty() && list_size == kNotAList) return field->set(*script, value);
    void* owner = script;
    for (auto& step : path) owner = step.field->element(owner, step.index, step.count);
    if (list_size == kNotAList)
        field->set_raw(owner, value);
    else
        field->element(owner, SIZE_MAX, list_size);
}

}  // namespace

JsonSceneSource::JsonSceneSource(fs::path dir, const ScriptRegistry& registry, const ComponentCodecs& codecs)
    : dir_(std::move(dir)), registry_(registry), codecs_(codecs) {}

// The name becomes part of a file path. Without separators and without a leading dot it stays
// directly inside its folder: "level 1.b" passes, while "a/b", "..", an empty name and one of 129
// bytes do not.
bool JsonSceneSource::valid_scene_name(std::string_view name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for bytes past ASCII.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.';
    });
}

// Keeps the order of the lines and drops trailing spaces and carriage returns, so a list with
// Windows line ends reads the same. Blank lines and lines starting with # are skipped; a missing
// list file gives an empty result.
std::vector<std::string> JsonSceneSource::scene_list() const {
    std::vector<std::string> out;
    std::ifstream in(dir_ / "scene_list.txt");
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

bool JsonSceneSource::has_scene(std::string_view name) const {
    if (!valid_scene_name(name)) return false;
    std::error_code ec;
    // With the error code, a missing or unreadable folder gives false instead of an exception.
    return fs::is_regular_file(dir_ / (std::string(name) + ".json"), ec);
}

// Listed scenes come first in list order, even those without a file. The others are sorted by
// name, since a directory is walked in no fixed order.
std::vector<std::string> JsonSceneSource::all_scene_files() const {
    std::vector<std::string> out = scene_list();
    std::vector<std::string> rest;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir_, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") {
            std::string stem = e.path().stem().string();
            if (std::find(out.begin(), out.end(), stem) == out.end()) rest.push_back(stem);
        }
    std::sort(rest.begin(), rest.end());
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

std::shared_ptr<GameObject> JsonSceneSource::shared_template(World& world, const std::string& name,
                                                             DataContext& ctx) {
    if (auto it = shared_templates_.find(name); it != shared_templates_.end()) return it->second;
    // A template that names itself (or a cycle of them) gets the copy being built.
    if (auto it = loading_templates_.find(name); it != loading_templates_.end()) return it->second;
    if (!valid_scene_name(name)) return nullptr;
    fs::path file = dir_ / "templates" / (name + ".json");
    std::error_code ec;
    // Returns without recording an error; resolve then reports that there is no such template.
    if (!fs::is_regular_file(file, ec)) return nullptr;
    std::string shown = "scenes/templates/" + name + ".json";
    json doc;
    std::string error;
    bool numbers_fit = false;
    if (!read_json(file, shown, doc, error, numbers_fit)) {
        ctx.errors_push(error);
        return nullptr;
    }
    DataContext tctx(world, registry_, shown);
    if (!numbers_fit && !check_numbers(doc, false, tctx)) {
        for (auto& e : tctx.errors()) ctx.errors_push(e);
        return nullptr;
    }
    Builder b(*this, world, registry_, codecs_, tctx,
              [this, &world](const std::string& n, DataContext& c) { return shared_template(world, n, c); });
    SceneContent content;
    // This object becomes the only root in content, so paths inside a template file start at its
    // own name, such as A/B for the child B of A, and cannot reach into the scene that asked for
    // it.
    auto obj = b.object(doc, "", 0);
    if (obj) content.roots.push_back(obj);
    if (obj && tctx.ok()) {
        // Entered just for the time its references are resolved, which is when other templates get
        // loaded. If A refers to @B and B to @A, B receives the A being built instead of loading
        // it again without end.
        loading_templates_[name] = obj;
        b.resolve(content);
        loading_templates_.erase(name);
    }
    for (auto& e : tctx.errors()) ctx.errors_push(e);
    // ctx drops these itself when it is not collecting assets.
    for (auto& a : tctx.assets()) ctx.note_asset_use(a);
    if (!tctx.ok() || !obj) return nullptr;
    shared_templates_[name] = obj;
    return obj;
}

// Within the depth limit: every kept document passed it.
JsonSceneSource::ParsedFile::~ParsedFile() { free_plain_json(doc); }

const json& JsonSceneSource::keep_parsed(const std::string& key, std::string text, json doc) {
    // An older text under the same key goes first, with its bytes taken off the total, so that it
    // is not counted twice.
    if (auto it = parsed_.find(key); it != parsed_.end()) {
        parsed_bytes_ -= it->second.text.size();
        parsed_.erase(it);
    }
    // Drops the least recently used entries until the new text fits. With a budget of 100 and
    // entries of 60 and 30, a text of 40 would make 130; if the 60 is the oldest it goes, and the
    // total ends at 70.
    while (!parsed_.empty() && parsed_bytes_ + text.size() > kParsedBytes) {
        auto oldest = std::min_element(parsed_.begin(), parsed_.end(), [](auto& a, auto& b) {
            return a.second.last_use < b.second.last_use;
        });
        parsed_bytes_ -= oldest->second.text.size();
        parsed_.erase(oldest);
    }
    // Added before the move below, which leaves the size of text unspecified.
    parsed_bytes_ += text.size();
    ParsedFile& f = parsed_[key];
    f.text = std::move(text);
    f.doc = std::move(doc);
    f.last_use = ++uses_;
    // To be used before the next call of keep_parsed, which may erase this entry.
    return f.doc;
}

// Takes the path as given, without the name rule and the existence test that check and build
// apply, and collects assets.
SceneCheck JsonSceneSource::build_file(World& world, const fs::path& file, SceneContent& out) {
    return build_scene_file(world, file, out, true);
}

SceneCheck JsonSceneSource::build_scene_file(World& world, const fs::path& file, SceneContent& out,
                                             bool collect_assets) {
    SceneCheck result;
    result.scene = file.stem().string();
    // A file directly in dir_ is shown as scenes/NAME.json, any other by its full path. Appending
    // "" and taking the parent removes a trailing slash, so "data/scenes" and "data/scenes/"
    // compare equal.
    std::string shown = file.parent_path().lexically_normal() == (dir_ / "").parent_path().lexically_normal()
                            ? "scenes/" + file.filename().string()
                            : file.string();
    std::string text, error;
    if (!read_text(file, shown, text, error)) {
        result.errors.push_back(error);
        return result;
    }
    DataContext ctx(world, registry_, shown);
    ctx.set_collect_assets(collect_assets);
    const json* doc = nullptr;
    json fresh;
    const std::string key = file.string();
    auto cached = parsed_.find(key);
    // The file is read each time and compared as a whole, so an edited file is parsed anew without
    // any look at its timestamp. A hit also skips check_numbers, because only documents whose
    // numbers fit are kept.
    if (cached != parsed_.end() && cached->second.text == text) {
        cached->second.last_use = ++uses_;
        doc = &cached->second.doc;
    } else {
        bool numbers_fit = false;
        if (!parse_text(text, shown, fresh, error, numbers_fit)) {
            result.errors.push_back(error);
            return result;
        }
        if (!numbers_fit && !check_numbers(fresh, true, ctx)) {
            result.errors = ctx.errors();
            return result;
        }
        // A text larger than the whole budget is not kept; its document lives in `fresh`, which
        // lasts until the build is done.
        doc = text.size() <= kParsedBytes ? &keep_parsed(key, std::move(text), std::move(fresh)) : &fresh;
    }
    Builder b(*this, world, registry_, codecs_, ctx,
              [this, &world](const std::string& n, DataContext& c) { return shared_template(world, n, c); });
    b.scene(*doc, out, file.stem().string());
    if (ctx.ok()) b.resolve(out);
    result.errors = ctx.errors();
    result.assets = ctx.assets();
    // The caller gets either a complete scene or an empty one, not the objects built before an
    // error.
    if (!result.errors.empty()) out = {};
    return result;
}

SceneCheck JsonSceneSource::check(World& world, std::string_view name) {
    SceneContent content;
    if (!has_scene(name)) return {std::string(name), {"unknown scene \"" + std::string(name) + "\""}, {}};
    return build_file(world, dir_ / (std::string(name) + ".json"), content);
}

// On failure `error` holds up to five messages and a count of the others: with seven errors, five
// are shown, followed by "(2 more)".
bool JsonSceneSource::build(World& world, std::string_view name, SceneContent& out, std::string& error) {
    if (!has_scene(name)) {
        error = "unknown scene \"" + std::string(name) + "\"";
        return false;
    }
    SceneCheck c = build_scene_file(world, dir_ / (std::string(name) + ".json"), out, false);
    if (c.errors.empty()) return true;
    error = c.errors.front();
    for (size_t i = 1; i < c.errors.size() && i < 5; ++i) error += "\n  " + c.errors[i];
    if (c.errors.size() > 5) error += "\n  (" + std::to_string(c.errors.size() - 5) + " more)";
    return false;
}

}  // namespace gb
