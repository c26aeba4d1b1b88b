// An element symbol edit bound to the Z and mass edits beside it, for every dialog that takes a
// symbol: typing a symbol in any case, or choosing one, sets that element's Z and mass; leaving
// the edit writes the symbol in its proper case; a text that names no element leaves the values
// and says so in a hint below the edit, and OK refuses a symbol over another element's numbers.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "elements/Elements.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace velkor {

class SymbolTyping : public QObject {
    Q_OBJECT
  public:
    // Reacts to the user's typing in `symbol` only; the program's own filling consults nothing.
    SymbolTyping(QLineEdit* symbol, QLineEdit* z, QLineEdit* mass, const char* hintName,
                 QWidget* parent);

    QLabel* hint() const { return hint_; }

    // Runs for each element applied, after Z and mass (the cubic dialog adds its lattice constant).
    std::function<void(const Element&)> onElement;
    // The hint for an element the symbol names (the cubic dialog's table may lack it).
    std::function<std::string(const Element&)> knownHint;
    // Writes the element's proper symbol into the control; by default the edit's text.
    std::function<void(const Element&)> showProper;

    // A symbol typed or chosen from a list.
    void apply(const QString& text);
    // The symbol in its proper case, and the hint for it.
    void finish();
    // The hint for a symbol the program showed: only whether it names an element.
    void refreshHint();
    // OK's check, after finish: false, with an error box, when Z and mass are another element's.
    bool acceptLabels();

  private:
    void showHint(const std::string& text);

    QLineEdit* symbol_;
    QLineEdit* z_;
    QLineEdit* mass_;
    QLabel* hint_;
};

}  // namespace velkor
