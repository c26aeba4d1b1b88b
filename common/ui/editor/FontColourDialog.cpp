#include "editor/FontColourDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "messages/GuardedSlot.h"

namespace halvern {

namespace {

// The chooser lists installed families and named styles only: a family it lacks would show as
// its first one, and a style by weight as any of the same weight ("Condensed" for "Book").
QFont ListedFont(const QFont& font) {
    QFont listed = font;
    if (!QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive))
        listed.setFamily(QFontInfo(font).family());
    QString plainest;
    for (const QString& style : QFontDatabase::styles(listed.family()))
        if (QFontDatabase::weight(listed.family(), style) == font.weight() &&
            QFontDatabase::italic(listed.family(), style) == font.italic() &&
            (plainest.isEmpty() || style.size() < plainest.size()))
            plainest = style;
    if (!plainest.isEmpty()) listed.setStyleName(plainest);
    return listed;
}

}  // namespace

FontColourDialog::FontColourDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), initial_(initial), colour_(initial.colour) {
    setObjectName(QStringLiteral("FontDlg"));
    setWindowTitle(QStringLiteral("Font"));
    fonts_ = new QFontDialog(ListedFont(initial.font), this);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    shown_ = fonts_->currentFont();
    colourButton_ = new QPushButton(QStringLiteral("&Colour..."), this);
    colourButton_->setObjectName(QStringLiteral("ColourButton"));
    connect(colourButton_, &QPushButton::clicked, this, GuardedSlot([this] {
                if (const auto c = UiStandardDialogs().chooseColour(this, colour_)) {
                    colour_ = *c;
                    showColour();
                }
            }));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("Text colour:"), this));
    colourRow->addWidget(colourButton_);
    colourRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    showColour();
}

FontChoice FontColourDialog::choice() const {
    const QFont now = fonts_->currentFont();
    QFont font = initial_.font;
    if (now.family() != shown_.family()) font.setFamilies({now.family()});
    if (now.pointSizeF() != shown_.pointSizeF()) font.setPointSizeF(now.pointSizeF());
    if (now.weight() != shown_.weight()) font.setWeight(now.weight());
    if (now.italic() != shown_.italic()) font.setItalic(now.italic());
    if (now.underline() != shown_.underline()) font.setUnderline(now.underline());
    if (now.strikeOut() != shown_.strikeOut()) font.setStrikeOut(now.strikeOut());
    return {font, colour_};
}

void FontColourDialog::showColour() {
    QPixmap swatch(24, 14);
    swatch.fill(colour_);
    colourButton_->setIcon(QIcon(swatch));
}

}  // namespace halvern
