// TPrjForm: the projectile dialog. It edits the program's projectile record and writes the
// projectile file.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "controls/FltEdit.h"
#include "inputfiles/ProjectileSpec.h"

class QComboBox;

namespace velkor {

class SymbolTyping;

class TPrjForm : public QDialog {
    Q_OBJECT
  public:
    TPrjForm(TProjectileSpec& spec, QWidget* parent = nullptr);

    // The name the save dialog proposes; the main window sets it, saving does not change it.
    std::string FileName = "UNTITLED.PRJ";

    QComboBox* ComboBox1;                 // symbol, with the presets
    halvern::TIntegerEdit* IntegerEdit1;  // Z
    halvern::TFloatEdit* FloatEdit1;      // mass
    halvern::TFloatEdit* FloatEdit2;      // energy
    halvern::TIntegerEdit* FlagEdit;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void recordToControls();
    void controlsToRecord();
    // A symbol of the list is made its current entry, so that leaving the box does not report it
    // as chosen.
    void showSymbol(std::string_view symbol);
    // Every element the user chooses (from the list, by keys or the wheel, or typed in any case)
    // sets Z and the mass; a symbol that names no element leaves them and says so.
    void ComboBox1Change(const QString& symbol);
    bool OkBtnClick();

    TProjectileSpec& spec_;
    SymbolTyping* typing_;
};

}  // namespace velkor
