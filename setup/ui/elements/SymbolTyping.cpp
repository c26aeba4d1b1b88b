#include "elements/SymbolTyping.h"

#include <QLabel>
#include <QLineEdit>

#include "DisplayText.h"
#include "dialogs/TargetDialogParts.h"
#include "elements/ElementLabels.h"
#include "messages/GuardedSlot.h"
#include "messages/UiSink.h"

namespace velkor {

SymbolTyping::SymbolTyping(QLineEdit* symbol, QLineEdit* z, QLineEdit* mass, const char* hintName,
                           QWidget* parent)
    : QObject(parent), symbol_(symbol), z_(z), mass_(mass), hint_(new QLabel(parent)) {
    hint_->setObjectName(QString::fromLatin1(hintName));
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    hint_->hide();
    connect(symbol_, &QLineEdit::textEdited, this, [this](const QString& text) {
        halvern::RunGuarded(halvern::UiSink(), [&] { apply(text); });
    });
    connect(symbol_, &QLineEdit::editingFinished, this, halvern::GuardedSlot([this] { finish(); }));
}

void SymbolTyping::apply(const QString& text) {
    const std::optional<Element> element = ElementOfSymbol(halvern::CoreText(text));
    if (!element) {
        showHint({});  // a half-typed symbol is no news; leaving the edit tells
        return;
    }
    ShowField(z_, element->AtomicNumber);
    ShowField(mass_, element->Mass);
    if (onElement) onElement(*element);
    showHint(knownHint ? knownHint(*element) : std::string());
}

void SymbolTyping::finish() {
    const std::string typed = halvern::CoreText(symbol_->text());
    const std::optional<Element> element = ElementOfSymbol(typed);
    if (!element) {
        showHint(UnknownSymbolHint(typed));
        return;
    }
    if (showProper)
        showProper(*element);
    else if (typed != element->Symbol)
        ShowField(symbol_, element->Symbol);
    showHint(knownHint ? knownHint(*element) : std::string());
}

void SymbolTyping::refreshHint() {
    showHint(UnknownSymbolHint(halvern::CoreText(symbol_->text())));
}

bool SymbolTyping::acceptLabels() {
    finish();
    const std::string symbol = halvern::CoreText(symbol_->text());
    const std::optional<Element> owner =
        MislabelledElement(symbol, FieldText(z_), FieldText(mass_));
    if (!owner) return true;
    halvern::UiSink().error(MislabelledText(symbol, *owner));
    symbol_->setFocus();
    return false;
}

void SymbolTyping::showHint(const std::string& text) {
    hint_->setText(halvern::DecodeText(text));
    hint_->setVisible(!text.empty());
}

}  // namespace velkor
