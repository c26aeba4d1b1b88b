// Find and Replace All in an editor window on a text of some 50 MB, where one pass over it keeps
// the event loop away for several tenths of a second: they go on in slices, with progress shown,
// and Escape stops a Replace All, which is one undo step.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "editor/EditForm.h"
#include "editor/FindDialogs.h"
#include "editor/LargeTextView.h"
#include "files/FileSafety.h"
#include "messages/UiSink.h"

using namespace halvern;

class LargeTextSearchTest : public QObject {
    Q_OBJECT

  private slots:
    void searchesKeepTheWindowAnswering() {
        RecordingSink sink;
        SetUiSink(&sink);
        const int lines = 3'000'000;  // every hundredth with "hit" where the others have "line"
        std::string text;
        for (int i = 1; i <= lines; ++i)
            text += std::to_string(i) + (i % 100 == 0 ? " hit" : " line") + "\tend\r\n";
        QTemporaryDir dir;
        const std::string file = dir.filePath(QStringLiteral("searched.dat")).toStdString();
        QVERIFY(WriteFileReplacing(file, text));
        TEditForm window(nullptr, "velkor");
        QVERIFY(window.loadLargeFile(file));
        window.FormShow();
        LargeTextView* view = window.LargeView;
        QVERIFY(QSignalSpy(view, &LargeTextView::loaded).wait(60000));
        window.Replace1Click();
        TextFindDialog* dialog = window.replaceDialog();
        dialog->setFindText(QStringLiteral("2999900 hit"));
        dialog->replaceEdit()->setText(QStringLiteral("row"));
        QSignalSpy ended(view, &LargeTextView::searchEnded);
        // The longest time the event loop is kept from a 1 ms timer.
        QTimer tick;
        QElapsedTimer sinceTick;
        qint64 longest = 0;
        connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
        sinceTick.start();
        tick.start(1);

        QVERIFY(!window.findNext(*dialog));  // under way, its progress shown
        QVERIFY(window.findChild<QProgressBar*>(QStringLiteral("LoadProgress"))->isVisible());
        QVERIFY(ended.wait(60000));
        QCOMPARE(view->caret(), (TextPos{size_t(2'999'899), 11}));

        // Escape in the dialog stops a Replace All midway; one undo takes all of it back.
        dialog->setFindText(QStringLiteral("line"));
        window.replaceAll(*dialog);
        QVERIFY(QSignalSpy(view, &LargeTextView::searchProgress).wait(10000));
        QTest::keyClick(dialog, Qt::Key_Escape);
        const size_t stoppedAt = view->searchResult().replaced;
        QVERIFY(!view->isSearching() && stoppedAt > 0 && stoppedAt < size_t(lines) * 99 / 100);
        QCOMPARE(sink.texts().back(), ReplacedCountText(stoppedAt));
        QCOMPARE(view->text()->line(0), std::u16string(u"1 row\tend"));
        view->undo();
        QCOMPARE(view->text()->line(0), std::u16string(u"1 line\tend"));
        QVERIFY(!view->text()->canUndo());

        window.replaceAll(*dialog);
        QVERIFY(ended.wait(60000));
        QCOMPARE(sink.texts().back(), ReplacedCountText(size_t(lines) * 99 / 100));
        QVERIFY2(longest < 150, qPrintable(QString::number(longest) + " ms"));
        window.file().modified = false;
        SetUiSink(nullptr);
    }
};

QTEST_MAIN(LargeTextSearchTest)
#include "LargeTextSearchTest.moc"
