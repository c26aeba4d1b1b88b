// The font dialog with the colour of the text: the platform's font dialog has no colour, so
// this one holds Qt's font chooser and a colour button. It opens on the given font (a family it
// does not list shown as the one that draws it) and gives back that font with only what the user
// changed.
#pragma once

#include <QDialog>

#include "editor/StandardDialogs.h"

class QFontDialog;
class QPushButton;

namespace halvern {

class FontColourDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FontColourDialog(const FontChoice& initial, QWidget* parent = nullptr);
    FontChoice choice() const;

  private:
    void showColour();

    FontChoice initial_;
    QFont shown_;  // what the chooser showed at first
    QFontDialog* fonts_;
    QPushButton* colourButton_;
    QColor colour_;
};

}  // namespace halvern
