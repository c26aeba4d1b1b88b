#include "largetext/LargeText.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace halvern {

namespace {

// What looking at a line costs against a slice's budget, besides its bytes.
constexpr size_t kLineCost = 16;

// The text split where it ends lines (LF, CR LF, CR).
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r') continue;
        parts.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

LargeText::LargeText(LineStore lines) : store_(std::move(lines)) {
    if (store_.lines().empty()) {
        emptyFile_ = true;
        store_.lines().push_back(store_.add({}));
    }
    for (const LineRef& ref : store_.lines())
        longestLine_ = std::max<size_t>(longestLine_, store_.length(ref));
}

std::u16string LargeText::line(size_t index) const {
    std::u16string text;
    lineInto(index, text);
    return text;
}

void LargeText::lineInto(size_t index, std::u16string& out) const {
    out.clear();
    store_.appendText(store_.lines()[index], out);
}

bool LargeText::isEmptyFile() const {
    return emptyFile_ && lineCount() == 1 && store_.length(store_.lines()[0]) == 0;
}

TextPos LargeText::end() const {
    return {lineCount() - 1, line(lineCount() - 1).size()};
}

TextPos LargeText::clamp(TextPos pos) const {
    pos.line = std::min(pos.line, lineCount() - 1);
    pos.column = std::min(pos.column, line(pos.line).size());
    return pos;
}

LineRef LargeText::addLine(const std::u16string& text) {
    const LineRef ref = store_.add(Utf16ToUtf8(text));
    longestLine_ = std::max<size_t>(longestLine_, store_.length(ref));
    return ref;
}

void LargeText::putLines(size_t first, size_t count, const std::vector<LineRef>& lines) {
    std::vector<LineRef>& all = store_.lines();
    const size_t common = std::min(count, lines.size());
    std::copy_n(lines.begin(), common, all.begin() + static_cast<ptrdiff_t>(first));
    const auto at = all.begin() + static_cast<ptrdiff_t>(first + common);
    if (count > common)
        all.erase(at, at + static_cast<ptrdiff_t>(count - common));
    else
        all.insert(at, lines.begin() + static_cast<ptrdiff_t>(common), lines.end());
}

// Typing goes on in one step while each key follows the last on the same line.
void LargeText::record(Step step) {
    redo_.clear();
    if (step.typing && !undo_.empty()) {
        Step& last = undo_.back();
        if (last.typing && last.first == step.first && last.after.size() == 1 &&
            step.before.size() == 1 && step.after.size() == 1 &&
            last.caretAfter == step.caretBefore) {
            last.after = std::move(step.after);
            last.caretAfter = step.caretAfter;
            return;
        }
    }
    undo_.push_back(std::move(step));
}

TextPos LargeText::replace(TextPos from, TextPos to, std::u16string_view text, bool typing) {
    from = clamp(from);
    to = clamp(to);
    if (to < from) std::swap(from, to);
    const std::u16string first = line(from.line);
    const std::u16string last = from.line == to.line ? first : line(to.line);
    const std::vector<std::u16string_view> parts = SplitLines(text);

    Step step;
    step.first = from.line;
    step.caretBefore = to;
    step.typing = typing && parts.size() == 1 && from == to;
    const auto& lines = store_.lines();
    step.before.assign(lines.begin() + static_cast<ptrdiff_t>(from.line),
                       lines.begin() + static_cast<ptrdiff_t>(to.line + 1));
    for (size_t i = 0; i < parts.size(); ++i) {
        std::u16string made = i == 0 ? first.substr(0, from.column) : std::u16string();
        made += parts[i];
        if (i + 1 == parts.size()) {
            step.caretAfter = {from.line + i, made.size()};
            made += last.substr(to.column);
        }
        step.after.push_back(addLine(made));
    }
    putLines(step.first, step.before.size(), step.after);
    const TextPos caret = step.caretAfter;
    record(std::move(step));
    return caret;
}

std::u16string LargeText::text(TextPos from, TextPos to) const {
    from = clamp(from);
    to = clamp(to);
    if (to < from) std::swap(from, to);
    std::u16string out;
    std::u16string current;
    for (size_t i = from.line; i <= to.line; ++i) {
        lineInto(i, current);
        const size_t begin = i == from.line ? from.column : 0;
        const size_t stop = i == to.line ? to.column : current.size();
        out.append(current, begin, stop - begin);
        if (i != to.line) out += u'\n';
    }
    return out;
}

std::optional<TextRange> LargeText::find(TextPos from, std::u16string_view pattern,
                                         const SearchOptions& options) const {
    FindRun run{std::u16string(pattern), options, from};
    while (!findSome(run, SIZE_MAX)) {
    }
    return run.hit;
}

size_t LargeText::replaceAll(std::u16string_view pattern, std::u16string_view replacement,
                             const SearchOptions& options) {
    ReplaceAllRun run{std::u16string(pattern), std::u16string(replacement), options};
    while (!replaceSome(run, SIZE_MAX)) {
    }
    return endReplaceAll(run);
}

bool LargeText::findSome(FindRun& run, size_t budget) const {
    if (run.pattern.empty()) run.done = true;
    if (run.done) return true;
    run.next = clamp(run.next);
    std::u16string current;
    size_t spent = 0;
    do {
        const size_t i = run.next.line;
        lineInto(i, current);
        spent += store_.length(store_.lines()[i]) + kLineCost;
        if (const auto hit = FindText(current, run.next.column, run.pattern, run.options)) {
            run.hit = TextRange{{i, hit->start}, {i, hit->start + hit->length}};
            run.done = true;
        } else if (i + 1 == lineCount()) {
            run.done = true;
        } else {
            run.next = {i + 1, 0};
        }
    } while (!run.done && spent < budget);
    return run.done;
}

// A changed line is written in place once its new text is stored; the lines from the first
// change on are kept as they were for the undo step.
bool LargeText::replaceSome(ReplaceAllRun& run, size_t budget) {
    std::vector<LineRef>& lines = store_.lines();
    if (run.pattern.empty() || run.next >= lines.size()) run.done = true;
    if (run.done) return true;
    std::u16string current;
    std::u16string made;
    size_t spent = 0;
    do {
        const size_t i = run.next;
        lineInto(i, current);
        spent += store_.length(lines[i]) + kLineCost;
        const std::vector<TextHit> hits = FindAllText(current, 0, run.pattern, run.options);
        if (!hits.empty()) {
            made.clear();
            size_t copied = 0;
            for (const TextHit& hit : hits) {
                made.append(current, copied, hit.start - copied);
                made += run.replacement;
                copied = hit.start + hit.length;
            }
            made.append(current, copied);
            const LineRef changed = addLine(made);
            if (run.count == 0) run.first = i;
            const auto kept = lines.begin() + static_cast<ptrdiff_t>(run.first + run.before.size());
            run.before.insert(run.before.end(), kept,
                              lines.begin() + static_cast<ptrdiff_t>(i + 1));
            lines[i] = changed;
            run.last = i;
            run.count += hits.size();
        }
        run.next = i + 1;
        run.done = run.next == lines.size();
    } while (!run.done && spent < budget);
    return run.done;
}

// Without room for its undo step the replacement is taken back, so that nothing stays changed
// that undo cannot restore.
size_t LargeText::endReplaceAll(ReplaceAllRun& run) {
    run.done = true;
    const size_t count = run.count;
    if (count == 0) return 0;
    std::vector<LineRef>& lines = store_.lines();
    const auto first = lines.begin() + static_cast<ptrdiff_t>(run.first);
    run.before.resize(run.last - run.first + 1);
    Step step;
    try {
        step.after.assign(first, lines.begin() + static_cast<ptrdiff_t>(run.last + 1));
        undo_.reserve(undo_.size() + 1);
    } catch (const std::bad_alloc&) {
        std::copy(run.before.begin(), run.before.end(), first);
        run.count = 0;
        throw;
    }
    step.first = run.first;
    step.before = std::move(run.before);
    step.caretBefore = step.caretAfter = {run.last, 0};
    record(std::move(step));
    run.count = 0;
    run.before.clear();
    return count;
}

std::optional<TextPos> LargeText::undo() {
    if (undo_.empty()) return std::nullopt;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    putLines(step.first, step.after.size(), step.before);
    const TextPos caret = step.caretBefore;
    redo_.push_back(std::move(step));
    return caret;
}

std::optional<TextPos> LargeText::redo() {
    if (redo_.empty()) return std::nullopt;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    putLines(step.first, step.before.size(), step.after);
    const TextPos caret = step.caretAfter;
    step.typing = false;  // a redone step takes no more typing
    undo_.push_back(std::move(step));
    return caret;
}

}  // namespace halvern
