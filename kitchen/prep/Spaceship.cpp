/*
 * Scales the device's tilt by ROTATE_AMOUNT and feeds it to the shared tilt step each frame.
 */
#include "kitchen/prep/Spaceship.h"

#include "platform/engine/world.h"

float Spaceship::GetTiltValue() const {
    return kitchen::tilt_factor(world().input().acceleration);
}

void Spaceship::on_frame() {
    kitchen::tilt_frame(*this, controller_, GetTiltValue() * ROTATE_AMOUNT, kPours);
}
