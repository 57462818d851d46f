/*
 * Both scripts deactivate their own game object in on_start, nothing more.
 */
#include "ads/retention/placeholders.h"

#include "platform/engine/object.h"

void LoadScreenWithNativeAd_Vorn::on_start() {
    game_object().set_active(false);
}
void MoreGamesForCrossPromo_Vorn::on_start() {
    game_object().set_active(false);
}
