#include "inputfiles/PrjForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "DisplayText.h"
#include "HelpContexts.h"
#include "dialogs/FieldControls.h"
#include "dialogs/TargetDialogParts.h"
#include "elements/SymbolTyping.h"
#include "inputfiles/InputDialogParts.h"
#include "inputfiles/ProjectileFile.h"
#include "messages/GuardedSlot.h"
#include "messages/UiSink.h"
#include "numbers/NumberText.h"
#include "text/TextConversions.h"

namespace velkor {

TPrjForm::TPrjForm(TProjectileSpec& spec, QWidget* parent) : QDialog(parent), spec_(spec) {
    setObjectName(QStringLiteral("PrjForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    SetHelpContext(this, kProjectileDialogHelp);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    for (const ProjectilePreset& p : ProjectilePresets())
        ComboBox1->addItem(QString::fromLatin1(p.Symbol));
    ComboBox1->lineEdit()->setMaxLength(decltype(spec.Symbol)::kWidth);
    ComboBox1->setMinimumContentsLength(3);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A typed "H" must stay "H", not be completed to "He".
    ComboBox1->setCompleter(nullptr);
    SetHelpContext(ComboBox1, kProjectileSymbolHelp);
    IntegerEdit1 = MakeIntegerEdit(this, "IntegerEdit1", kProjectileZField);
    SetHelpContext(IntegerEdit1, kProjectileAtomicNumberHelp);
    FloatEdit1 = MakeFloatEdit(this, "FloatEdit1", kProjectileMassField);
    SetHelpContext(FloatEdit1, kProjectileMassHelp);
    FloatEdit2 = MakeFloatEdit(this, "FloatEdit2", kProjectileEnergyField);
    SetHelpContext(FloatEdit2, kProjectileEnergyHelp);
    FlagEdit = MakeIntegerEdit(this, "FlagEdit", 0, 255, 3, "0");
    typing_ = new SymbolTyping(ComboBox1->lineEdit(), IntegerEdit1, FloatEdit1, "SymbolHint", this);
    typing_->showProper = [this](const Element& element) { showSymbol(element.Symbol); };

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Elemental symbol"), ComboBox1);
    form->addRow(typing_->hint());
    form->addRow(QStringLiteral("Atomic number"), IntegerEdit1);
    form->addRow(QStringLiteral("Atomic mass (amu)"), FloatEdit1);
    form->addRow(QStringLiteral("Energy (keV)"), FloatEdit2);
    form->addRow(QStringLiteral("Flags"), FlagEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(
        MakeDialogButtons(this, kProjectileDialogHelp, "OK", [this] { return OkBtnClick(); }));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only the user's changes consult the presets; the record shown does not.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        halvern::RunGuarded(halvern::UiSink(),
                            [&] { ComboBox1Change(ComboBox1->itemText(index)); });
    });
}

void TPrjForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    recordToControls();
}

// The symbol is set without consulting the presets, so a loaded mass stays.
void TPrjForm::recordToControls() {
    showSymbol(spec_.Symbol);
    typing_->refreshHint();
    ShowField(IntegerEdit1, spec_.AtomicNumber);
    ShowField(FloatEdit1, spec_.Mass);
    ShowField(FloatEdit2, spec_.Energy);
    ShowField(FlagEdit, halvern::FormatInt(spec_.Flags));
}

void TPrjForm::controlsToRecord() {
    spec_.Symbol = halvern::CoreText(ComboBox1->currentText());
    spec_.Energy = FieldText(FloatEdit2);
    spec_.AtomicNumber = FieldText(IntegerEdit1);
    spec_.Mass = FieldText(FloatEdit1);
    // The edit holds 0..255 once it has been checked.
    spec_.Flags = static_cast<uint8_t>(TextToInt(halvern::UiSink(), FieldText(FlagEdit)));
}

void TPrjForm::showSymbol(std::string_view symbol) {
    const QSignalBlocker block(ComboBox1);
    const QString text = halvern::DecodeText(symbol);
    ComboBox1->setCurrentIndex(
        ComboBox1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    ComboBox1->setEditText(text);
}

void TPrjForm::ComboBox1Change(const QString& symbol) {
    typing_->apply(symbol);
}

bool TPrjForm::OkBtnClick() {
    if (!typing_->acceptLabels()) return false;
    controlsToRecord();
    const std::optional<std::string> name =
        AskSaveFileName(this, {"Save projectile specification file as...",
                               "Projectile specification file|*.PRJ *.prj", FileName, "prj"});
    if (!name) return false;
    WriteProjectileFile(spec_, *name, halvern::UiSink());
    return true;
}

}  // namespace velkor
