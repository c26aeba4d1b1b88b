#include "targets/CubicForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "DisplayText.h"
#include "HelpContexts.h"
#include "elements/ElementLabels.h"
#include "elements/ElementTable.h"
#include "elements/SymbolTyping.h"
#include "messages/GuardedSlot.h"
#include "targets/TargetSpec.h"

namespace velkor {

TCubicForm::TCubicForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CubicForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* elements = new QGroupBox(QStringLiteral("Elemental data"), this);
    Edit1 = new QComboBox(elements);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEditable(true);
    Edit1->setInsertPolicy(QComboBox::NoInsert);
    for (const CubicElement& e : CubicElementTable()) Edit1->addItem(halvern::DecodeText(e.Symbol));
    Edit1->lineEdit()->setMaxLength(SymbolText::kWidth);
    Edit1->setCurrentIndex(-1);
    Edit1->setMinimumContentsLength(3);
    Edit1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Typing is matched by the element lookup, as in the projectile dialog: "P" stays "P".
    Edit1->setCompleter(nullptr);
    IntegerEdit1 = MakeIntegerEdit(elements, "IntegerEdit1", 1, 99, AtomicNumberText::kWidth, "29");
    FloatEdit1 =
        MakeFloatEdit(elements, "FloatEdit1", 1.0L, 10.0L, LatticeConstText::kWidth, "3.6147");
    FloatEdit2 = MakeFloatEdit(elements, "FloatEdit2", 1.0L, 1000.0L, MassText::kWidth, "63.546");
    auto* elementForm = new QFormLayout(elements);
    elementForm->addRow(QStringLiteral("Symbol"), Edit1);
    elementForm->addRow(QStringLiteral("Atomic No. (Z)"), IntegerEdit1);
    elementForm->addRow(QStringLiteral("Lattice const. (A)"), FloatEdit1);
    elementForm->addRow(QStringLiteral("Atomic mass (amu)"), FloatEdit2);
    typing_ = new SymbolTyping(Edit1->lineEdit(), IntegerEdit1, FloatEdit2, "SymbolHint", elements);
    typing_->onElement = [this](const Element& element) {
        if (const CubicElement* row = CubicElementOf(element.Symbol))
            ShowField(FloatEdit1, row->LatticeConst);
    };
    typing_->knownHint = [](const Element& element) {
        return CubicElementOf(element.Symbol) ? std::string() : NoLatticeConstantHint(element);
    };
    typing_->showProper = [this](const Element& element) { showElement(element); };
    elementForm->addRow(typing_->hint());

    box = MakeLatticeBoxControls(this, kSingleSpeciesBoxNames, "");
    LayOutTargetDialog(this, {elements}, box,
                       MakeDialogButtons(this, kCubicDialogHelp, "OK",
                                         [this] { return typing_->acceptLabels(); }));

    // Only the user's choice consults the table; the program's own filling does not.
    connect(Edit1, &QComboBox::activated, this,
            halvern::GuardedSlot([this] { Edit1Change(Edit1->currentText()); }));
    ConnectAtomCount(this, box.dimensions, [this] { UpdateAtomCount(); });
}

void TCubicForm::UpdateAtomCount() {
    box.dimensions.updateCount(CellFactor);
}

void TCubicForm::setSymbolText(const QString& symbol) {
    const QSignalBlocker block(Edit1);
    const QSignalBlocker blockEdit(Edit1->lineEdit());
    Edit1->setCurrentIndex(Edit1->findText(symbol, Qt::MatchExactly | Qt::MatchCaseSensitive));
    Edit1->setEditText(symbol);
}

void TCubicForm::showElement(const Element& element) {
    const CubicElement* row = CubicElementOf(element.Symbol);
    setSymbolText(halvern::DecodeText(row ? row->Symbol : element.Symbol));
}

void TCubicForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    typing_->refreshHint();
    UpdateAtomCount();
}

void TCubicForm::Edit1Change(const QString& symbol) {
    typing_->apply(symbol);
}

}  // namespace velkor
