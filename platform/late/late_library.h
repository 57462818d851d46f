#pragma once
// A shared library opened when it is first needed instead of linked in, so
// that what nothing before the first frame uses costs the start nothing. The
// callers list their functions in an X-macro and resolve them together: when
// the library or one function is missing, none is used and the message names
// what is missing. Libraries are never closed (several keep global state).
#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace gb::late {

// dlopen of `library`; nullptr with `error` naming it and why.
inline void* open(const std::string& library, std::string& error) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = library + " cannot be loaded (" + (why ? why : "not found") + ")";
    }
    return handle;
}

// Resolves `name` into `slot`; false with `error` naming the library and the function.
template <class F>
bool resolve(void* handle, const char* name, F& slot, const std::string& library, std::string& error) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot) error = library + " has no function " + name;
    return slot != nullptr;
}

// The table `make` builds for `library`, made on the first call for that
// name (any thread) and given, with the same error, to every later one.
// Kept past the end of main: a worker or a closing device may still use it.
template <class Table, class Make>
const Table* once(const std::string& library, std::string& error, Make make) {
    struct Loaded {
        std::unique_ptr<Table> table;  // null when loading failed
        std::string error;
    };
    static std::mutex mutex;
    static auto* loaded = new std::map<std::string, Loaded>();
    std::lock_guard lock(mutex);
    auto [slot, fresh] = loaded->try_emplace(library);
    if (fresh) slot->second.table = make(library, slot->second.error);
    error = slot->second.error;
    return slot->second.table.get();
}

}  // namespace gb::late
