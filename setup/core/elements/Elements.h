// Every element the set-up program knows by its symbol (atomic numbers 1 to 99, and deuterium),
// with its mass: the one lookup of the dialogs that take a symbol.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace velkor {

struct Element {
    std::string_view Symbol;  // in its proper case, without blanks: "Xe", "W", "D"
    std::string_view AtomicNumber;
    std::string_view Mass;  // amu
};

// In order of atomic number. Where the projectile presets or the cubic element table list an
// element, its mass text is theirs, so that a typed symbol and a chosen one give the same file.
std::span<const Element> Elements();

// The element a typed symbol names, in any case and with blanks around it ignored.
std::optional<Element> ElementOfSymbol(std::string_view typed);

}  // namespace velkor
