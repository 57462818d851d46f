/*
 * Scales the device's tilt factor into degrees per frame and passes them to the shared tilt step.
 */
#include "kitchen/prep/mobile_controler_cookies_MN.h"

#include "platform/engine/world.h"

float mobile_controler_cookies_MN::GetTiltValue() const {
    return kitchen::tilt_factor(world().input().acceleration);
}

void mobile_controler_cookies_MN::on_frame() {
    kitchen::tilt_frame(*this, controller_, GetTiltValue() * ROTATE_AMOUNT, kPours);
}
