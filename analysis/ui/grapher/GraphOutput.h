// The grapher's picture leaving the window: a bitmap file and the printer.
#pragma once

#include <QImage>
#include <string>

#include "basics/MessageSink.h"

class QPrinter;

namespace brisal {

// Writes the picture as a Windows bitmap; a failure is reported and the old file stays.
bool SavePictureAsBitmap(halvern::MessageSink& sink, const QImage& picture,
                         const std::string& fileName);

// "&Hardcopy" on the printer the print dialog chose: the picture inside one-inch margins with
// its aspect kept, once a copy. Printing to a file makes the PDF in memory and puts it in place
// through the kit's writer, so that a full disk leaves the old file and a FIFO or a folder is
// refused at once. False, after the sink was told, when it failed.
bool HardcopyPicture(halvern::MessageSink& sink, QPrinter& printer, const QImage& picture);

}  // namespace brisal
