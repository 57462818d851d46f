// Pays and spends coins through a live wallet for as long as it is left
// running, saying before each operation what it is about to do ("try +N" or
// "try -N") and after it what the balance now is ("ok B"). The kill test
// stops it with SIGKILL at random moments and checks the saved balance
// against the last operation it saw acknowledged.
//
// With "claims" it instead claims rewards of 10 coins one after another,
// each paid and marked in one step ("try claim K", "ok B"), under the keys
// "isChurnK" counting on from the first one not yet claimed.
//
//   coin_churn SCENES_DIR DATA_DIR SEED [claims]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "app/game_scripts.h"
#include "economy/CoinHandler.h"
#include "platform/engine/store.h"
#include "platform/headless/game.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: coin_churn SCENES_DIR DATA_DIR SEED [claims]\n");
        return 2;
    }
    gb::Game::Options o;
    o.scenes_dir = argv[1];
    o.data_dir = argv[2];
    o.register_scripts = register_game_scripts;
    gb::Game g(o);
    if (!g.load("wallet")) {
        std::fprintf(stderr, "coin_churn: %s\n", g.world().scenes().last_error().c_str());
        return 1;
    }
    g.frame();
    CoinHandler* wallet = CoinHandler::Instance.get();
    if (!wallet) return 1;
    std::printf("start %d\n", CoinHandler::Balance(g.store()));
    std::fflush(stdout);

    if (argc == 5) {
        int next = 0;
        while (g.store().get_int("isChurn" + std::to_string(next)) == 1) ++next;
        for (;; ++next) {
            std::printf("try claim %d\n", next);
            std::fflush(stdout);
            wallet->ChangeAndMark(10, "isChurn" + std::to_string(next));
            std::printf("ok %d\n", CoinHandler::Balance(g.store()));
            std::fflush(stdout);
            g.frame();
        }
    }

    std::mt19937 random(static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
    for (;;) {
        const int amount = std::uniform_int_distribution<int>(1, 40)(random);
        const bool spend = random() % 2 == 0 && CoinHandler::Balance(g.store()) >= amount;
        std::printf("try %c%d\n", spend ? '-' : '+', amount);
        std::fflush(stdout);
        if (spend)
            wallet->DetectCoin(amount);
        else
            wallet->AddSimpleCoin(amount);
        std::printf("ok %d\n", CoinHandler::Balance(g.store()));
        std::fflush(stdout);
        g.frame();
    }
}
