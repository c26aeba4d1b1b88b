#include "elements/ElementTable.h"

namespace velkor {

namespace {

constexpr CubicElement kElements[] = {
    {"Ag", "4.0857", "47", "107.868"},  {"Al", "4.0495", "13", "26.98154"},
    {"Au", "4.0783", "79", "196.9665"}, {"C ", "3.567", "6", "12.011"},
    {"Cu", "3.6147", "29", "63.546"},   {"Fe", "2.8664", "26", "55.847"},
    {"Ge", "5.6575", "32", "72.59"},    {"Mo", "3.1469", "42", "95.94"},
    {"Ni", "3.524", "28", "58.71"},     {"Pb", "4.9502", "82", "207.19"},
    {"Pd", "3.8907", "46", "106.40"},   {"Pt", "3.9239", "78", "195.09"},
    {"Rh", "3.8044", "45", "102.9055"}, {"Si", "5.4305", "14", "28.0855"},
    {"W ", "3.1650", "74", "183.85"},
};

}  // namespace

std::span<const CubicElement> CubicElementTable() {
    return kElements;
}

const CubicElement* CubicElementOf(std::string_view symbol) {
    for (const CubicElement& e : kElements) {
        std::string_view name = e.Symbol;
        if (name.ends_with(' ')) name.remove_suffix(1);
        if (name == symbol) return &e;
    }
    return nullptr;
}

}  // namespace velkor
