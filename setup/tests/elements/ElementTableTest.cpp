#include <gtest/gtest.h>

#include <map>
#include <string>

#include "elements/ElementLabels.h"
#include "elements/ElementTable.h"
#include "elements/Elements.h"
#include "inputfiles/ProjectileSpec.h"

namespace {

// Atomic numbers written out independently of the tables under test.
const std::map<std::string, std::string> kAtomicNumbers = {
    {"H", "1"},   {"D", "1"},   {"He", "2"},  {"C", "6"},   {"Ne", "10"}, {"Al", "13"},
    {"Si", "14"}, {"Ar", "18"}, {"Fe", "26"}, {"Ni", "28"}, {"Cu", "29"}, {"Ge", "32"},
    {"Kr", "36"}, {"Mo", "42"}, {"Rh", "45"}, {"Pd", "46"}, {"Ag", "47"}, {"Xe", "54"},
    {"W", "74"},  {"Pt", "78"}, {"Au", "79"}, {"Pb", "82"},
};

std::string Trimmed(std::string_view symbol) {
    while (symbol.ends_with(' ')) symbol.remove_suffix(1);
    return std::string(symbol);
}

TEST(ElementTable, EveryCubicElementHasItsAtomicNumber) {
    for (const velkor::CubicElement& e : velkor::CubicElementTable()) {
        SCOPED_TRACE(e.Symbol);
        const auto known = kAtomicNumbers.find(Trimmed(e.Symbol));
        ASSERT_NE(known, kAtomicNumbers.end());
        EXPECT_EQ(e.AtomicNumber, known->second);
    }
}

TEST(ElementTable, EveryKnownSymbolGivesItsAtomicNumber) {
    for (const auto& [symbol, z] : kAtomicNumbers) {
        SCOPED_TRACE(symbol);
        const auto element = velkor::ElementOfSymbol(symbol);
        ASSERT_TRUE(element.has_value());
        EXPECT_EQ(element->AtomicNumber, z);
    }
    EXPECT_FALSE(velkor::ElementOfSymbol("Zz").has_value());
    EXPECT_FALSE(velkor::ElementOfSymbol("").has_value());
}

// Atomic numbers 1 to 99 in order (deuterium beside hydrogen), and each symbol finds its own
// element, in lower case too.
TEST(ElementTable, EveryAtomicNumberOnceAndEverySymbolFindsItsElement) {
    int next = 1;
    for (const velkor::Element& e : velkor::Elements()) {
        SCOPED_TRACE(e.Symbol);
        std::string lower(e.Symbol);
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        EXPECT_EQ(velkor::ElementOfSymbol(lower)->Mass, e.Mass);
        if (e.Symbol != "D") {
            EXPECT_EQ(e.AtomicNumber, std::to_string(next++));
        }
    }
    EXPECT_EQ(next, 100);
}

// A symbol chosen from a list and the same symbol typed give the same numbers.
TEST(ElementTable, ListsAgreeWithTheLookup) {
    auto check = [](std::string_view symbol, std::string_view z, std::string_view mass) {
        SCOPED_TRACE(symbol);
        const auto element = velkor::ElementOfSymbol(symbol);
        ASSERT_TRUE(element.has_value());
        EXPECT_EQ(element->AtomicNumber, z);
        EXPECT_EQ(element->Mass, mass);
    };
    for (const velkor::ProjectilePreset& p : velkor::ProjectilePresets())
        check(p.Symbol, p.AtomicNumber, p.Mass);
    for (const velkor::CubicElement& e : velkor::CubicElementTable())
        check(e.Symbol, e.AtomicNumber, e.Mass);
}

TEST(ElementLabels, NumbersOfAnotherElementAreMislabelled) {
    const struct {
        const char* symbol;
        const char* z;
        const char* mass;
        const char* owner;  // "" when the line is sound
    } cases[] = {
        {"zz", "26", "55.847", "Fe"}, {"Xe", "26", "55.847", "Fe"}, {"xe", "54", "131.29", ""},
        {"zz", "26", "56.0", ""},     {"", "26", "55.847", ""},     {"H", "1", "2.0141018", "D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.z + " " + c.mass);
        const auto owner = velkor::MislabelledElement(c.symbol, c.z, c.mass);
        EXPECT_EQ(owner ? std::string(owner->Symbol) : std::string(), c.owner);
    }
}

}  // namespace
