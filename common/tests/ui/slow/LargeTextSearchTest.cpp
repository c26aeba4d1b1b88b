// Find and Replace All in an editor window on a text of some 60 MB, where one pass over it keeps
// the event loop away for several tenths of a second: they go on in slices, with progress shown
// and the commands waiting, and Escape stops a Replace All, which is one undo step.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "EditForm.h"
#include "FileSafety.h"
#include "FindDialogs.h"
#include "LargeTextView.h"
#include "UiSink.h"

using namespace halvern;

namespace {

constexpr int kLines = 3'000'000;

// Numbered lines, every hundredth with "hit" where the others have "line".
std::string NumberedLines() {
    std::string text;
    text.reserve(size_t(kLines) * 22);
    for (int i = 1; i <= kLines; ++i)
        text += std::to_string(i) + (i % 100 == 0 ? " hit" : " line") + "\t\xC2\xA0" "end\r\n";
    return text;
}

// The longest time the event loop was kept from a 1 ms timer since start().
class LoopWatch : public QObject {
  public:
    LoopWatch() {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this,
                [this] { longest_ = std::max(longest_, clock_.restart()); });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        timer_.start();
    }
    qint64 longest() const { return std::max(longest_, clock_.elapsed()); }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

}  // namespace

class LargeTextSearchTest : public QObject {
    Q_OBJECT

    RecordingSink sink_;
    QTemporaryDir dir_;

  private slots:
    void init() { SetUiSink(&sink_); }
    void cleanup() { SetUiSink(nullptr); }

    void searchesKeepTheWindowAnswering() {
        const std::string file = dir_.filePath(QStringLiteral("searched.dat")).toStdString();
        QVERIFY(WriteFileReplacing(file, NumberedLines()));
        auto* window = new TEditForm(nullptr, "velkor");
        window->setFileName(file);
        QVERIFY(window->loadLargeFile(file));
        window->FormShow();
        LargeTextView* view = window->LargeView;
        QVERIFY(QSignalSpy(view, &LargeTextView::loaded).wait(60000));
        auto* progress = window->findChild<QProgressBar*>(QStringLiteral("LoadProgress"));
        QAction* save = nullptr;
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == QLatin1String("&Save")) save = action;
        QVERIFY(save);
        window->Replace1Click();
        TextFindDialog* dialog = window->replaceDialog();
        dialog->setFindText(QStringLiteral("2999900 hit"));
        dialog->replaceEdit()->setText(QStringLiteral("row"));
        QSignalSpy ended(view, &LargeTextView::searchEnded);
        LoopWatch watch;

        // A Find that hits near the end, the commands waiting meanwhile.
        watch.start();
        QVERIFY(!window->findNext(*dialog));
        QVERIFY(progress->isVisible());
        QVERIFY(!save->isEnabled());
        QVERIFY(ended.wait(60000));
        const qint64 findBlock = watch.longest();
        QCOMPARE(view->caret(), (TextPos{size_t(2'999'899), 11}));
        QVERIFY(!progress->isVisible());
        QVERIFY(save->isEnabled());

        // Escape in the dialog stops a Replace All midway; one undo takes all of it back.
        dialog->setFindText(QStringLiteral("line"));
        QSignalSpy progressed(view, &LargeTextView::searchProgress);
        window->replaceAll(*dialog);
        QVERIFY(progressed.wait(10000));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!view->isSearching());
        QVERIFY(dialog->isVisible());
        const size_t stoppedAt = view->searchResult().replaced;
        QVERIFY(stoppedAt > 0 && stoppedAt < size_t(kLines) * 99 / 100);
        QCOMPARE(sink_.texts().back(), ReplacedCountText(stoppedAt));
        QCOMPARE(view->text()->line(0), std::u16string(u"1 row\t\u00A0end"));
        view->undo();
        QCOMPARE(view->text()->line(0), std::u16string(u"1 line\t\u00A0end"));
        QVERIFY(!view->text()->canUndo());

        watch.start();
        window->replaceAll(*dialog);
        QVERIFY(ended.wait(60000));
        const qint64 replaceBlock = watch.longest();
        QCOMPARE(sink_.texts().back(), ReplacedCountText(size_t(kLines) * 99 / 100));
        QCOMPARE(view->text()->line(kLines - 2), std::u16string(u"2999999 row\t\u00A0end"));
        QVERIFY2(findBlock < 150, qPrintable(QString::number(findBlock) + " ms"));
        QVERIFY2(replaceBlock < 150, qPrintable(QString::number(replaceBlock) + " ms"));
        window->file().modified = false;
        delete window;
    }
};

QTEST_MAIN(LargeTextSearchTest)
#include "LargeTextSearchTest.moc"
