/*
 * Hands out one function-local static, constructed once, on the first call.
 */
#include "core/GameManager.h"

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}
