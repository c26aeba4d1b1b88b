#include "messages/QtMessageSink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "DisplayText.h"
#include "messages/HelpWindow.h"
#include "messages/ParseErrorDialog.h"

namespace halvern {

namespace {

QMessageBox::Icon IconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error:
            return QMessageBox::Critical;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString CaptionOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error:
            return QStringLiteral("Error");
        case BoxIcon::Warning:
            return QStringLiteral("Warning");
        case BoxIcon::Information:
            return QStringLiteral("Information");
        case BoxIcon::Question:
            return QStringLiteral("Confirm");
    }
    return {};
}

// Notes a box put aside: Escape, or the close button of its title bar (a button's press closes
// it without a close event). The box itself then answers with its escape button (No for a
// Yes/No box), which cannot be told from a press of that button.
class PutAsideWatch : public QObject {
  public:
    explicit PutAsideWatch(QMessageBox& box) : QObject(&box) { box.installEventFilter(this); }
    bool putAside() const { return putAside_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) putAside_ = true;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            putAside_ = true;
        return false;
    }

  private:
    bool putAside_ = false;
};

// Shows a modal box over the active window; returns the button chosen. With `putAside`, also
// whether the box was put aside rather than answered.
QMessageBox::StandardButton ShowBox(BoxIcon icon, const std::string& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton,
                                    bool* putAside = nullptr) {
    QMessageBox box(IconOf(icon), CaptionOf(icon), DisplayText(text), buttons,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    const auto* watch = new PutAsideWatch(box);
    const auto button = static_cast<QMessageBox::StandardButton>(box.exec());
    if (putAside != nullptr) *putAside = watch->putAside();
    return button;
}

}  // namespace

void QtMessageSink::error(const std::string& text) {
    ShowBox(BoxIcon::Error, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageSink::warning(const std::string& text) {
    ShowBox(BoxIcon::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageSink::info(const std::string& text) {
    ShowBox(BoxIcon::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageSink::infoWithHelp(const std::string& text, const HelpTopic& help) {
    QMessageBox box(IconOf(BoxIcon::Information), CaptionOf(BoxIcon::Information),
                    DisplayText(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    QPushButton* helpButton = box.addButton(QMessageBox::Help);
    // The box closes on every button of its own; Help shows the page and leaves it open.
    QObject::disconnect(helpButton, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(helpButton, &QAbstractButton::clicked, &box,
                     [help] { ShowHelp(help.program, help.context); });
    box.exec();
}

bool QtMessageSink::askYesNo(const std::string& text, BoxIcon icon) {
    return ShowBox(icon, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

YesNoAnswer QtMessageSink::askYesNoOrNotNow(const std::string& text, BoxIcon icon) {
    bool putAside = false;
    const bool yes = ShowBox(icon, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                             &putAside) == QMessageBox::Yes;
    if (putAside) return YesNoAnswer::NotNow;
    return yes ? YesNoAnswer::Yes : YesNoAnswer::No;
}

bool QtMessageSink::askOkCancel(const std::string& text, BoxIcon icon) {
    return ShowBox(icon, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

bool QtMessageSink::askOkCancelWithHelp(const std::string& text, BoxIcon icon,
                                        const HelpTopic& help) {
    QMessageBox box(IconOf(icon), CaptionOf(icon), DisplayText(text),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    QPushButton* helpButton = box.addButton(QMessageBox::Help);
    // The box closes on every button of its own; Help shows the page and leaves it open.
    QObject::disconnect(helpButton, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(helpButton, &QAbstractButton::clicked, &box,
                     [help] { ShowHelp(help.program, help.context); });
    return box.exec() == QMessageBox::Ok;
}

void QtMessageSink::beep() {
    QApplication::beep();
}

void QtMessageSink::parseError(const std::string& title, const std::string& text) {
    ShowParseError(title, text);
}

}  // namespace halvern
