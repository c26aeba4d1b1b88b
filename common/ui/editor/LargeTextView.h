// The editors' view of a plain text too large for a text document: it reads its file in pieces
// while the window goes on working, and paints only the lines in sight over a LargeText, with
// caret, selection, keys, mouse, clipboard and undo. Find and Replace All go on in slices too,
// the text read-only meanwhile; Escape stops them. No word wrap and no formats: the window's
// font and colours apply to the whole text.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "basics/MessageSink.h"
#include "largetext/LargeText.h"

class QPagedPaintDevice;

namespace halvern {

class LargeTextLoader;

class LargeTextView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit LargeTextView(QWidget* parent = nullptr);
    ~LargeTextView() override;

    // Opens the file and goes on reading it in pieces from the event loop; false, the reason
    // given, when it cannot be opened. `loaded` tells when it is done.
    bool startLoading(const std::string& path, std::string& reason);
    bool isLoading() const { return loader_ != nullptr; }
    // Opening or reading failed for want of memory; what was read is given back.
    bool ranOutOfMemory() const { return outOfMemory_; }
    // The text; null until loaded.
    const LargeText* text() const { return text_.get(); }

    TextPos caret() const { return caret_; }
    void setSelection(TextPos anchor, TextPos caret);
    bool hasSelection() const { return anchor_ != caret_; }
    std::u16string selectedText() const;

    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    void undo();
    void redo();
    // Types or pastes `text` over the selection.
    void replaceSelection(std::u16string_view text, bool typing = false);

    struct SearchResult {
        bool replacing = false;
        bool found = false;    // Find: the hit is selected
        size_t replaced = 0;   // Replace All: how many, one undo step
        bool stopped = false;  // by Escape or stopSearch
        std::string failure;   // what ended it early, when something did
    };
    // Find looks for the next hit after the selection; Replace All replaces every hit of the
    // text. Each runs a first slice at once and goes on from the event loop; `searchEnded`
    // tells when it is over (maybe before these return). A search already running is left to run.
    void startFind(std::u16string_view pattern, const SearchOptions& options);
    void startReplaceAll(std::u16string_view pattern, std::u16string_view replacement,
                         const SearchOptions& options);
    bool isSearching() const { return searcher_.isActive(); }
    void stopSearch();
    const SearchResult& searchResult() const { return result_; }

    // False, reported, when the file cannot be written.
    bool save(const std::string& path, MessageSink& sink) const;
    // Every line, page after page, with a progress box that can cancel.
    bool print(QPagedPaintDevice& printer);

    // The first line in sight.
    size_t firstVisibleLine() const;

  signals:
    void changed();
    void loadProgress(int percent);
    // Reading ended: done, or failed for `reason`.
    void loaded(bool ok, const QString& reason);
    void searchProgress(int percent);
    void searchEnded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  private:
    void readSome();
    bool readSlice(std::string& reason);
    void searchSome();
    void endSearch(bool stopped, const std::string& failure = {});
    bool editable() const { return text_ && !isSearching(); }
    void updateScrollBars();
    bool moveKey(QKeyEvent* event);
    bool editKey(QKeyEvent* event);
    void moveCaret(TextPos to, bool select);
    void edited(TextPos caret);
    void ensureCaretVisible();
    void restartBlink();
    TextPos positionAt(const QPoint& point) const;
    // The x of a position from the start of its line, and the position of a line nearest to x.
    qreal xInLine(TextPos pos) const;
    TextPos positionInLine(size_t line, qreal x) const;
    TextPos wordStart(TextPos pos) const;
    TextPos wordEnd(TextPos pos) const;
    TextPos nextCharacter(TextPos pos, int direction) const;
    int visibleRows() const;
    int lineHeight() const;

    std::unique_ptr<LargeTextLoader> loader_;
    QTimer reader_;
    bool outOfMemory_ = false;
    QTimer searcher_;
    std::optional<FindRun> find_;
    std::optional<ReplaceAllRun> replace_;
    size_t searchFrom_ = 0;  // the line the search began at, for its progress
    SearchResult result_;
    std::unique_ptr<LargeText> text_;
    TextPos anchor_;
    TextPos caret_;
    qreal wantedX_ = -1;  // the column Up and Down keep to
    QBasicTimer blink_;
    bool caretShown_ = true;
};

}  // namespace halvern
