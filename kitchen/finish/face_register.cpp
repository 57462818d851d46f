/*
 * Registers the face step's two scripts and publishes the choices held in setting_cake, so that
 * they can be reached by text name as well as through the class.
 */
#include "kitchen/finish/cake_Face_Controler.h"
#include "kitchen/finish/register.h"
#include "kitchen/finish/setting_cake.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/sound.h"
#include "platform/engine/visuals.h"

void register_face_scripts(gb::ScriptRegistry& r) {
    r.add<setting_cake>("setting_cake");
    r.add<cake_Face_Controler>("cake_Face_Controler");

    // The index of the picture chosen for each part; it counts only while the matching _ok flag is
    // true.
    r.add_static("setting_cake.cream_val", &setting_cake::cream_val);
    r.add_static("setting_cake.ear_val", &setting_cake::ear_val);
    r.add_static("setting_cake.eyes_val", &setting_cake::eyes_val);
    r.add_static("setting_cake.horns_val", &setting_cake::horns_val);
    r.add_static("setting_cake.mouth_val", &setting_cake::mouth_val);
    r.add_static("setting_cake.pattren_val", &setting_cake::pattren_val);
    r.add_static("setting_cake.paw_val", &setting_cake::paw_val);
    // Whether each part was chosen at all. The flag is needed because 0 is a possible index and
    // cannot stand for "nothing"; the decoration scene hides a layer whose flag is false.
    r.add_static("setting_cake.cream_ok", &setting_cake::cream_ok);
    r.add_static("setting_cake.ear_ok", &setting_cake::ear_ok);
    r.add_static("setting_cake.eyes_ok", &setting_cake::eyes_ok);
    r.add_static("setting_cake.horns_ok", &setting_cake::horns_ok);
    r.add_static("setting_cake.mouth_ok", &setting_cake::mouth_ok);
    r.add_static("setting_cake.pattren_ok", &setting_cake::pattren_ok);
    r.add_static("setting_cake.paw_ok", &setting_cake::paw_ok);
}
