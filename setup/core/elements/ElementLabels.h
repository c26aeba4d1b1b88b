// What the dialogs that take an element symbol say about it: a hint beside a symbol that names
// no element, and the refusal of a line that would give one element's numbers another name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "elements/Elements.h"

namespace velkor {

// Empty when the text names an element or is blank.
std::string UnknownSymbolHint(std::string_view typed);

// For an element the cubic element table does not list.
std::string NoLatticeConstantHint(const Element& element);

// The element whose atomic number and mass the texts are, when the symbol names another element
// or none.
std::optional<Element> MislabelledElement(std::string_view symbol, std::string_view atomicNumber,
                                          std::string_view mass);
std::string MislabelledText(std::string_view symbol, const Element& owner);

}  // namespace velkor
