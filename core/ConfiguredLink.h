#pragma once
// On a button that opens a link out: when that link is not configured the
// button is put out of sight and out of reach (its pictures, words, button
// and touch areas off, children too), so no button sits there doing
// nothing. The object itself stays, so scene animations that move it still
// find it. `link` is "store", "maker" or "privacy".
#include <string>

#include "platform/engine/script.h"

namespace gb {
class GameObject;
}

class ConfiguredLink : public gb::Script {
public:
    std::string link;

    static void describe(gb::Describe<ConfiguredLink>& d) { d.field("link", &ConfiguredLink::link); }

    void on_start() override;
    bool hidden() const { return hidden_; }

    // True when `obj` carries a ConfiguredLink that hid it.
    static bool hides(const gb::GameObject& obj);

private:
    bool hidden_ = false;
};
