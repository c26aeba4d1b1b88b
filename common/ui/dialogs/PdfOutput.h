// Printing to a PDF file through the kit's writer: the PDF is made in memory with the printer's
// page, resolution, title and creator and put in place whole, so that a full disk leaves the old
// file and a FIFO or a folder is refused at once.
#pragma once

#include <functional>
#include <string>

class QPagedPaintDevice;
class QPrinter;

namespace halvern {

class MessageSink;

// True when the print dialog chose a file rather than a printer.
bool PrintsToFile(const QPrinter& printer);

// Paints the pages into a PDF of the printer's settings and writes it to the printer's output
// file. `paint` returns false when it could not paint; a failure is reported with "Error writing
// <file>." and the writer's note, and false returned.
bool WritePdfOfPrinter(MessageSink& sink, const QPrinter& printer,
                       const std::function<bool(QPagedPaintDevice&)>& paint);

}  // namespace halvern
