#include "menus/Menu_order_selection.h"

#include <stdexcept>

namespace {

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

void expect_size(const std::vector<std::string>& list, size_t size, const char* name, const char* first) {
    if (list.size() != size)
        throw std::runtime_error(std::string("Menu_order_selection.") + name + " has " +
                                 std::to_string(list.size()) + " entries but " + first + " has " +
                                 std::to_string(size));
}

}  // namespace

std::vector<std::string> Menu_order_selection::split_names(const std::string& list) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= list.size()) {
        size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        if (std::string name = trimmed(list.substr(from, comma - from)); !name.empty())
            out.push_back(std::move(name));
        from = comma + 1;
    }
    return out;
}

void Menu_order_selection::on_created() {
    const size_t plain = Orders_cream.size();
    expect_size(Orders_furite, plain, "Orders_furite", "Orders_cream");
    expect_size(Orders_toppings, plain, "Orders_toppings", "Orders_cream");
    const size_t faced = orders1_cream.size();
    expect_size(orders1_ear, faced, "orders1_ear", "orders1_cream");
    expect_size(orders1_eyes, faced, "orders1_eyes", "orders1_cream");
    expect_size(orders1_moutn, faced, "orders1_moutn", "orders1_cream");
    expect_size(orders1_pattren, faced, "orders1_pattren", "orders1_cream");
    expect_size(orders1_furite, faced, "orders1_furite", "orders1_cream");
    expect_size(orders1_cream1, faced, "orders1_cream1", "orders1_cream");
    expect_size(orders1_deco1, faced, "orders1_deco1", "orders1_cream");

    MenuOrder.Orders.clear();
    for (size_t k = 0; k < plain; ++k)
        MenuOrder.Orders.push_back({Orders_cream[k], Orders_furite[k], split_names(Orders_toppings[k])});
    MenuOrder.orders1.clear();
    for (size_t k = 0; k < faced; ++k)
        MenuOrder.orders1.push_back({orders1_ear[k], orders1_eyes[k], orders1_moutn[k], orders1_pattren[k],
                                     orders1_cream[k], orders1_furite[k], orders1_cream1[k],
                                     split_names(orders1_deco1[k])});
}

void Menu_order_selection::on_start() {
    Ins = gb::Ref<Menu_order_selection>(std::static_pointer_cast<Menu_order_selection>(shared_from_this()));
    Menu_order_points = 1.0f;
}
