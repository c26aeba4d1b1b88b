// THexForm: the parameters of a hexagonal close-packed crystallite; the symbol is typed, and an
// element's symbol fills its Z and mass.
#pragma once

#include <QDialog>

#include "controls/FltEdit.h"
#include "dialogs/TargetDialogParts.h"

class QLineEdit;

namespace velkor {

class SymbolTyping;

class THexForm : public QDialog {
    Q_OBJECT
  public:
    explicit THexForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;                     // symbol
    halvern::TIntegerEdit* IntegerEdit1;  // Z
    halvern::TFloatEdit* FloatEdit1;      // a1 (= a2)
    halvern::TFloatEdit* FloatEdit6;      // a3
    halvern::TFloatEdit* FloatEdit2;      // mass
    LatticeBoxControls
        box;  // dimensions (IntegerEdit2..4, Label12..15), origin (FloatEdit3..5), FlagEdit

    void UpdateAtomCount();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    SymbolTyping* typing_;
};

}  // namespace velkor
