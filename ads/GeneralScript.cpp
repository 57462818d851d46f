/*
 * Passes a caught failure straight to the world's error reporter, keeping nothing itself.
 */
#include "ads/GeneralScript.h"

#include "platform/services/error_reporter.h"

void GeneralScript::SendExceptionEmail(const gb::World& world, std::string_view message,
                                       std::string_view function) {
    gb::ErrorReporter::report(world, message, function);
}
