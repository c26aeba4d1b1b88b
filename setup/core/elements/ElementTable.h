// The cubic dialog's table of elements: choosing a symbol fills Z, lattice constant and mass.
#pragma once

#include <span>
#include <string_view>

namespace velkor {

struct CubicElement {
    std::string_view Symbol;        // two characters ("C " and "W " carry a blank)
    std::string_view LatticeConst;  // Angstrom
    std::string_view AtomicNumber;
    std::string_view Mass;  // amu
};

std::span<const CubicElement> CubicElementTable();

// The row of an element's proper symbol ("W" finds "W "); none for an element the table lacks.
const CubicElement* CubicElementOf(std::string_view symbol);

}  // namespace velkor
