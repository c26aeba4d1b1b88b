#include "dialogs/PdfOutput.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QPrinter>
#include <string_view>

#include "DisplayText.h"
#include "basics/MessageSink.h"
#include "editor/EditorRules.h"
#include "files/ReplacingFile.h"

namespace halvern {

bool PrintsToFile(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty();
}

bool WritePdfOfPrinter(MessageSink& sink, const QPrinter& printer,
                       const std::function<bool(QPagedPaintDevice&)>& paint) {
    const std::string fileName = CoreText(printer.outputFileName());
    QByteArray bytes;
    bool painted = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        painted = paint(pdf);
    }  // the writer finishes the PDF when it goes
    if (!painted) {
        sink.error(WriteErrorText(fileName));
        return false;
    }
    const WriteOutcome written =
        WriteFileReplacing(fileName, std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!written) sink.error(written.failureText(WriteErrorText(fileName)));
    return bool(written);
}

}  // namespace halvern
