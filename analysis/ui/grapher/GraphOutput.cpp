#include "grapher/GraphOutput.h"

#include <QBuffer>
#include <QByteArray>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <string_view>

#include "DisplayText.h"
#include "dialogs/PdfOutput.h"
#include "files/FileSafety.h"
#include "grapher/HardcopyRect.h"
#include "processes/ProcessFiles.h"

namespace brisal {

namespace {

// The picture on `copies` pages of the device, each inside one-inch margins with its aspect
// kept.
bool PaintPages(QPagedPaintDevice& device, const QImage& picture, int copies) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const halvern::PageRect r =
        halvern::HardcopyRect(picture.width(), picture.height(), device.width(), device.height(),
                              device.logicalDpiX(), device.logicalDpiY());
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0) device.newPage();
        if (!r.empty())
            painter.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), picture);
    }
    return painter.end();
}

// The picture on the printer, as many times as it does not copy by itself.
bool PrintPicture(QPrinter& printer, const QImage& picture) {
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    return PaintPages(printer, picture, copies);
}

// Puts the bytes in place of the file through the kit's writer; a failure is reported.
bool WriteReported(halvern::MessageSink& sink, const std::string& fileName,
                   const QByteArray& bytes) {
    const halvern::WriteOutcome written = halvern::WriteFileReplacing(
        fileName, std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!written) sink.error(written.failureText(halvern::ErrorWritingText(fileName)));
    return bool(written);
}

}  // namespace

bool SavePictureAsBitmap(halvern::MessageSink& sink, const QImage& picture,
                         const std::string& fileName) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP")) {
        sink.error(halvern::ErrorWritingText(fileName));
        return false;
    }
    return WriteReported(sink, fileName, bytes);
}

bool HardcopyPicture(halvern::MessageSink& sink, QPrinter& printer, const QImage& picture) {
    if (!halvern::PrintsToFile(printer)) {
        if (PrintPicture(printer, picture)) return true;
        sink.error("Cannot print the picture on " + halvern::CoreText(printer.printerName()) + ".");
        return false;
    }
    return halvern::WritePdfOfPrinter(sink, printer, [&](QPagedPaintDevice& pdf) {
        return PaintPages(pdf, picture, std::max(printer.copyCount(), 1));
    });
}

}  // namespace brisal
