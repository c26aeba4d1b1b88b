#include "editor/StandardDialogs.h"

#include <QColorDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

#include "DisplayText.h"
#include "dialogs/PdfOutput.h"
#include "editor/EditorRules.h"
#include "editor/FontColourDialog.h"
#include "editor/InsertObjectDialog.h"
#include "messages/UiSink.h"

namespace halvern {

namespace {

class QtStandardDialogs : public StandardDialogs {
  public:
    bool choosePrinter(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) override {
        const QColor colour = QColorDialog::getColor(initial, parent);
        if (!colour.isValid()) return std::nullopt;
        return colour;
    }
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override {
        FontColourDialog dialog(initial, parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.choice();
    }
    std::optional<ObjectRequest> chooseObject(QWidget* parent, const std::string& helpProgram,
                                              int helpContext) override {
        InsertObjectDialog dialog(helpProgram, helpContext, parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.request();
    }
};

StandardDialogs* installed = nullptr;

// The format of the selection's first character, or without a selection the one typing takes.
QTextCharFormat SelectionStartFormat(const QTextEdit& edit) {
    QTextCursor cursor = edit.textCursor();
    if (!cursor.hasSelection()) return cursor.charFormat();
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat();
}

// What the user changed, and only that, so that a selection of several fonts keeps the parts
// that were not changed.
QTextCharFormat ChangedFormat(const FontChoice& from, const FontChoice& to) {
    QTextCharFormat format;
    if (to.font.family() != from.font.family()) format.setFontFamilies({to.font.family()});
    if (to.font.pointSizeF() != from.font.pointSizeF())
        format.setFontPointSize(to.font.pointSizeF());
    if (to.font.weight() != from.font.weight()) format.setFontWeight(to.font.weight());
    if (to.font.italic() != from.font.italic()) format.setFontItalic(to.font.italic());
    if (to.font.underline() != from.font.underline()) format.setFontUnderline(to.font.underline());
    if (to.font.strikeOut() != from.font.strikeOut()) format.setFontStrikeOut(to.font.strikeOut());
    if (to.colour != from.colour) format.setForeground(to.colour);
    return format;
}

}  // namespace

StandardDialogs& UiStandardDialogs() {
    static QtStandardDialogs dialogs;
    return installed != nullptr ? *installed : dialogs;
}

void SetUiStandardDialogs(StandardDialogs* dialogs) {
    installed = dialogs;
}

FontChoice TextFontChoice(const QWidget& edit) {
    return {edit.font(), edit.palette().color(QPalette::Text)};
}

void ApplyFontChoice(QWidget& edit, const FontChoice& choice) {
    edit.setFont(choice.font);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, choice.colour);
    edit.setPalette(palette);
}

void ChooseTextFont(QWidget& edit, QWidget* parent) {
    if (const auto choice = UiStandardDialogs().chooseFont(parent, TextFontChoice(edit)))
        ApplyFontChoice(edit, *choice);
}

void ChooseSelectionFont(QTextEdit& edit, QWidget* parent) {
    const QTextCharFormat shown = SelectionStartFormat(edit);
    FontChoice initial = TextFontChoice(edit);
    initial.font = shown.font().resolve(edit.document()->defaultFont());
    if (shown.hasProperty(QTextFormat::ForegroundBrush) &&
        shown.foreground().style() != Qt::NoBrush)
        initial.colour = shown.foreground().color();
    const auto choice = UiStandardDialogs().chooseFont(parent, initial);
    if (!choice) return;
    const QTextCharFormat format = ChangedFormat(initial, *choice);
    if (!format.properties().isEmpty()) edit.mergeCurrentCharFormat(format);
}

void ChoosePageColour(QWidget& edit, QWidget* parent) {
    const auto colour =
        UiStandardDialogs().chooseColour(parent, edit.palette().color(QPalette::Base));
    if (!colour) return;
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, *colour);
    edit.setPalette(palette);
}

void PrintTextEdit(QTextEdit& edit, QWidget* parent) {
    PrintWithDialog(parent, [&](QPagedPaintDevice& device) {
        edit.document()->setMetaInformation(QTextDocument::DocumentTitle, QString());
        edit.print(&device);
        return true;
    });
}

void PrintWithDialog(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    if (!UiStandardDialogs().choosePrinter(parent, printer)) return;
    if (PrintsToFile(printer)) {
        WritePdfOfPrinter(UiSink(), printer, print);
        return;
    }
    if (!print(printer) || printer.printerState() == QPrinter::Error)
        UiSink().error(WriteErrorText(CoreText(printer.printerName())));
}

}  // namespace halvern
