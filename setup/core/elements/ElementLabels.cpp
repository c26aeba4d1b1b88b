#include "elements/ElementLabels.h"

#include "text/TextConversions.h"

namespace velkor {

std::string UnknownSymbolHint(std::string_view typed) {
    if (typed.find_first_not_of(' ') == std::string_view::npos || ElementOfSymbol(typed)) return {};
    return "\"" + std::string(typed) + "\" names no element; the values stay as they were.";
}

std::string NoLatticeConstantHint(const Element& element) {
    return std::string(element.Symbol) + " is not in the table: type its lattice constant.";
}

std::optional<Element> MislabelledElement(std::string_view symbol, std::string_view atomicNumber,
                                          std::string_view mass) {
    if (symbol.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
    const int32_t z = TextToIntQuiet(atomicNumber);
    const long double m = TextToRealQuiet(mass);
    const std::optional<Element> named = ElementOfSymbol(symbol);
    for (const Element& e : Elements()) {
        if (TextToIntQuiet(e.AtomicNumber) != z || TextToRealQuiet(e.Mass) != m) continue;
        if (named && named->Symbol == e.Symbol) return std::nullopt;
        return e;
    }
    return std::nullopt;
}

std::string MislabelledText(std::string_view symbol, const Element& owner) {
    return "Z and mass are those of " + std::string(owner.Symbol) + ", not of \"" +
           std::string(symbol) + "\": type the element's symbol, or its own Z and mass.";
}

}  // namespace velkor
