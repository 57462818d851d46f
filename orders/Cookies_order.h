#pragma once
// The order book of order mode: the orders to serve (scene data), which one
// is being served, and the cake the child is making for it, which the recipe
// steps fill in (cream by the cake choice and the face step, the face parts
// by the face step).
#include <vector>

#include "orders/Order.h"
#include "platform/engine/describe.h"

struct Cookies_order {
    std::vector<Order> orders;
    Order orderCreatig;  // the cake being made
    int orderIndx = 0;   // index into `orders` of the order being served

    static void describe(gb::Records<Cookies_order>& d) {
        d.field("orders", &Cookies_order::orders)
            .field("orderCreatig", &Cookies_order::orderCreatig)
            .field("orderIndx", &Cookies_order::orderIndx);
    }
};
